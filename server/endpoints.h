#pragma once

#include "server/accounts.h"
#include "server/boards.h"
#include "server/database.h"

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace zingaroo::server {

class Form;

/// The six endpoints, apart from any network. They trust the costs and wins that an account reports.
class Endpoints {
public:
    /// `anonymousIdentity` may read the settings and the boards; with an empty user name nobody may do so anonymously.
    Endpoints(Database& store, Credentials anonymousIdentity, std::function<Seconds()> timeSource);

    /// The JSON reply to the form `body`, posted to a path such as "/slots/spin.php". A request that is refused or
    /// fails gets an "error" reply and changes nothing. May be called from any thread.
    std::string answer(std::string_view path, std::string_view body);

private:
    std::string dispatch(std::string_view path, const Form& form, Seconds now);
    std::string logIn(const Form& form, Seconds now);
    std::string startMachine(const Form& form, Seconds now);
    std::string settleSpin(const Form& form, Seconds now);
    std::string grantBonus(const Form& form, Seconds now);
    std::string readSettings(const Form& form);
    std::string readBoards(const Form& form, Seconds now);

    /// The account that the form names; nothing for the anonymous identity. Refuses everyone else.
    std::optional<AccountId> identifyReader(const Form& form);

    std::mutex oneAtATime_;
    Database& database_;
    Accounts accounts_;
    Boards boards_;
    Credentials anonymous_;
    std::function<Seconds()> clock_;
};

} // namespace zingaroo::server
