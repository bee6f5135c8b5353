#pragma once

#include <functional>
#include <string>

namespace zingaroo {

/// The device's protected storage of Cloud passwords: one entry for each server that has issued an account, so that
/// one server never gets another's. `server` names the entry; the empty name is the one entry that the storage had
/// before there were more, which stays with the server that it was first played with.
/// Neither call waits; each answers once, in the order asked, possibly before it returns.
class Credentials {
public:
    virtual ~Credentials() = default;

    /// The password is empty if there is none, or if the storage is missing or locked.
    virtual void read(const std::string& server, std::function<void(const std::string& password)> done) = 0;
    virtual void write(const std::string& server, const std::string& password,
                       std::function<void(bool stored)> done) = 0;
};

} // namespace zingaroo
