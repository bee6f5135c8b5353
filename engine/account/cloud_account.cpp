/*
 * Keeps an account on the game server: each operation posts a form, and the figures in the reply
 * go into the state bag and on to the listener. The callbacks share ownership of one Replies
 * object, so a reply can still be handled after the CloudAccount is gone. From then on the bag is
 * updated as before, but changedLater_ is called in place of the listener.
 */
#include "engine/account/cloud_account.h"

namespace zingaroo {

class CloudAccount::Replies {
public:
    // Notes the player of this moment, against whom later replies are checked. The bag is held by
    // reference and must outlive the requests under way.
    Replies(GlobalVarContainer::Vars& vars, AccountListener& listener, std::function<void()> changedLater)
        : vars_(vars), player_(vars.cloudAccount), listener_(&listener), changedLater_(std::move(changedLater)) {}

    void machineClosed() { listener_ = nullptr; }

    void completeHandler(const ServerReply& reply) {
        const auto state = applies(reply) ? readAccountState(reply.values) : std::nullopt;
        if (state) {
            // Written before the call below, as accountLoaded() promises the listener a filled
            // bag.
            putInBag(*state, vars_);
            if (listener_)
                listener_->accountLoaded();
            else
                changedLater_();
        }
        reportConnection(reply, state.has_value());
    }

    void spincompleteHandler(const ServerReply& reply) {
        const auto progress = applies(reply) ? readProgress(reply.values) : std::nullopt;
        if (progress)
            apply(*progress, AccountListener::Cause::SpinReport);
        reportConnection(reply, progress.has_value());
    }

    /// A failure goes unremarked: the button can be pressed again, and the next machine start reloads the counts.
    void bonuscompleteHandler(const ServerReply& reply, bool hourly) {
        const auto progress = applies(reply) ? readProgress(reply.values) : std::nullopt;
        const auto wait = readAmount(reply.values["nb"]);
        // Both parts must be readable before anything changes, so a reply without a wait leaves
        // the balance alone as well.
        if (!progress || !wait)
            return;
        // The wait goes ahead of the settlement, so hourlyBonusPaid() comes while the bag still
        // holds the old balance.
        vars_.bseconds = *wait;
        if (listener_) {
            listener_->bonusWaitChanged(*wait);
            if (hourly)
                listener_->hourlyBonusPaid();
        }
        apply(*progress, AccountListener::Cause::BonusRequest);
    }

private:
    // The player in the bag can change while a request is under way, and a late reply must not
    // overwrite another player's figures.
    bool applies(const ServerReply& reply) const { return reply.okay() && vars_.cloudAccount == player_; }

    void apply(const Progress& progress, AccountListener::Cause cause) {
        if (listener_) {
            settle(progress, cause, vars_, *listener_);
        } else {
            // With no listener there is no one to tell of a new level, so the bag is simply
            // brought up to date.
            putInBag(progress, vars_);
            changedLater_();
        }
    }

    void reportConnection(const ServerReply& reply, bool applied) {
        // An okay reply whose figures could not be read counts as a failure here. A reply with
        // status Other is not reported either way.
        if (listener_ && reply.status != ServerReply::Status::Other)
            listener_->connectionChanged(applied);
    }

    GlobalVarContainer::Vars& vars_;
    std::optional<std::string> player_;
    AccountListener* listener_;
    std::function<void()> changedLater_;
};

// A bonus total of 500, reported with no cost and no boosts, gives cost 0, win 500, b 0 and f 0.
Form spinFields(const SpinReport& report) {
    return {
        {"cost", std::to_string(report.cost)},
        {"win", std::to_string(report.win)},
        {"b", std::to_string(report.useBoost ? numberOf(*report.useBoost) : 0)},
        {"f", report.useFast ? "1" : "0"},
    };
}

Form grantFields(BoostKind kind, int units) {
    return {{"b", std::to_string(numberOf(kind))}, {"bv", std::to_string(units)}};
}

CloudAccount::CloudAccount(ServerClient& server, int slotid, GlobalVarContainer::Vars& vars, AccountListener& listener,
                           std::function<void()> changedLater)
    : server_(server), slotid_(slotid), vars_(vars),
      replies_(std::make_shared<Replies>(vars, listener, std::move(changedLater))) {}

CloudAccount::~CloudAccount() {
    // Requests under way keep Replies alive, so the listener has to be dropped here or a later
    // reply would still call it.
    replies_->machineClosed();
}

void CloudAccount::slotinit() {
    server_.postIdentified("slotinit.php", slotid_, {},
                           [replies = replies_](const ServerReply& reply) { replies->completeHandler(reply); });
}

void CloudAccount::spinbtnclick(const SpinReport& report) {
    Form fields = spinFields(report);
    // The share is added here and not in spinFields(). The report's xpm is not sent, as it applies
    // to a Local account.
    fields.emplace_back("r", Value(report.share).text());
    server_.postIdentified("spin.php", slotid_, fields,
                           [replies = replies_](const ServerReply& reply) { replies->spincompleteHandler(reply); });
}

void CloudAccount::collectHourlyBonus() {
    server_.postIdentified("bonus.php", slotid_, {}, [replies = replies_](const ServerReply& reply) {
        replies->bonuscompleteHandler(reply, /*hourly=*/true);
    });
}

void CloudAccount::grantBoost(BoostKind kind, int units) {
    auto& count = vars_.boostCount(kind);
    // Counted at once, because the reply's handler reads progress and wait but no boost counts. A
    // count not yet set starts from 0, and a refund of 2 units takes 5 to 3.
    count = count.value_or(0) + units;
    server_.postIdentified(
        "bonus.php", slotid_, grantFields(kind, units),
        [replies = replies_](const ServerReply& reply) { replies->bonuscompleteHandler(reply, /*hourly=*/false); });
}

} // namespace zingaroo
