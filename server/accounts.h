#pragma once

#include "server/credentials.h"
#include "server/database.h"
#include "server/rules.h"

namespace zingaroo::server {

using AccountId = std::int64_t;

struct Account {
    AccountId id = 0;
    Progress progress;
};

/// The table of accounts. The caller provides the transaction.
class Accounts {
public:
    /// Creates the table if it is missing.
    explicit Accounts(Database& store);

    /// Opens a new account. The result is the only copy of its password.
    Credentials create();

    /// Throws `Refusal` unless name and password belong to an account. The case of the name does not matter.
    Account authenticate(const Credentials& credentials);

    void save(const Account& account);

private:
    Database& database_;
};

} // namespace zingaroo::server
