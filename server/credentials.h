#pragma once

#include <string>
#include <string_view>

namespace zingaroo::server {

struct Credentials {
    std::string user;
    std::string password;
};

/// A name such as "LuckyOtter42", with a number of `digits` digits that does not begin with 0, and a password of 130
/// random bits.
Credentials randomCredentials(int digits);

/// SHA-256, in hexadecimal. Passwords are never chosen by people, so a salt or a slow hash would add nothing.
std::string hashPassword(std::string_view password);

/// Takes the same time wherever the hashes differ.
bool passwordMatches(std::string_view password, std::string_view hash);

} // namespace zingaroo::server
