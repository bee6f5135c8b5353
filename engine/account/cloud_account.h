#pragma once

#include "engine/account/account.h"
#include "engine/account/server_client.h"

namespace zingaroo {

/// An account that the game server keeps. Nothing is sent twice, and each reply is applied whole or not at all.
///
/// A reply that comes after this object is gone still brings the state bag up to date, as long as the bag holds
/// the same player, and then calls `changedLater`, which must outlive the requests.
class CloudAccount final : public Account {
public:
    CloudAccount(ServerClient& server, int slotid, GlobalVarContainer::Vars& vars, AccountListener& listener,
                 std::function<void()> changedLater);
    CloudAccount(const CloudAccount&) = delete;
    CloudAccount& operator=(const CloudAccount&) = delete;
    ~CloudAccount() override;

    void slotinit() override;
    void spinbtnclick(const SpinReport& report) override;
    void collectHourlyBonus() override;
    void grantBoost(BoostKind kind, int units) override;

private:
    class Replies;

    ServerClient& server_;
    int slotid_;
    GlobalVarContainer::Vars& vars_;
    /// Shared with the requests under way.
    std::shared_ptr<Replies> replies_;
};

/// The fields of "spin.php" without the experience share, and of a grant through "bonus.php".
Form spinFields(const SpinReport& report);
Form grantFields(BoostKind kind, int units);

} // namespace zingaroo
