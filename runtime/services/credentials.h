#pragma once

#include <functional>
#include <string>

namespace zingaroo {

/// The device's protected storage, holding one entry: the Cloud account's password.
/// Neither call waits; each answers once, in the order asked, possibly before it returns.
class Credentials {
public:
    virtual ~Credentials() = default;

    /// The password is empty if there is none, or if the storage is missing or locked.
    virtual void read(std::function<void(const std::string& password)> done) = 0;
    virtual void write(const std::string& password, std::function<void(bool stored)> done) = 0;
};

} // namespace zingaroo
