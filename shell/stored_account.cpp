/*
 * Chooses the keys under which this server's account lies in the record. The decision rests on
 * ownsFirst: the server named by the mark uses the plain keys, and any other adds its own name.
 * Reading, storing and the password entry all follow it, so the parts of one account stay
 * together.
 */
#include "shell/stored_account.h"

namespace zingaroo {
namespace {

/// The server that owns the keys and the entry of earlier versions.
constexpr std::string_view firstOwner = "cloudserver";

} // namespace

void StoredAccount::adopt() {
    Values& record = shell_.inventory.data();
    // An entry `pw` counts by its mere presence, while a name or an e-mail must not be empty.
    const bool left = !record["user"].text().empty() || !record["email"].text().empty() || record.has("pw");
    if (record.has(firstOwner) || !left)
        return;
    record.set(firstOwner, shell_.settings.accountOwner);
    // So that it is this server's also if the run ends before anything else is saved.
    shell_.inventory.flush();
}

void StoredAccount::store(const std::string& email, const std::string& user) {
    Values& record = shell_.inventory.data();
    // The first server to store an account claims the plain keys. For a later one, called b for
    // example, keyOf gives user@b and email@b.
    if (!record.has(firstOwner))
        record.set(firstOwner, shell_.settings.accountOwner);
    record.set(keyOf("email"), email);
    record.set(keyOf("user"), user);
}

std::string StoredAccount::passwordEntry() const {
    return ownsFirst() ? "" : shell_.settings.accountOwner;
}

bool StoredAccount::onlyElsewhere() const {
    if (!user().empty())
        return false;
    // This server's own name is known to be empty by now, so a name found under any of these keys
    // must be another's.
    const auto& all = shell_.inventory.data().all();
    return std::ranges::any_of(all, [](const auto& entry) {
        const auto& [key, value] = entry;
        return (key == "user" || key.starts_with("user@")) && !value.text().empty();
    });
}

bool StoredAccount::ownsFirst() const {
    const Value& owner = shell_.inventory.data()[firstOwner];
    // While no owner is marked, this server counts as the owner and uses the plain keys.
    return owner.isNull() || owner.text() == shell_.settings.accountOwner;
}

std::string StoredAccount::keyOf(std::string_view name) const {
    std::string key(name);
    return ownsFirst() ? key : key + "@" + shell_.settings.accountOwner;
}

std::string StoredAccount::stored(std::string_view name) const {
    return shell_.inventory.data()[keyOf(name)].text();
}

} // namespace zingaroo
