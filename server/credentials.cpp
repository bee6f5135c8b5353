#include "server/credentials.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <cstdint>
#include <stdexcept>

namespace zingaroo::server {
namespace {

constexpr std::array adjectives{"Bold",  "Brave", "Breezy", "Bright", "Cheery", "Clever", "Cosy",  "Dandy",
                                "Fancy", "Happy", "Jazzy",  "Jolly",  "Keen",   "Lucky",  "Merry", "Mighty",
                                "Noble", "Perky", "Plucky", "Snappy", "Sunny",  "Swift",  "Witty", "Zippy"};
constexpr std::array animals{"Badger", "Bear",  "Bison",  "Crane",  "Dingo", "Emu",   "Falcon", "Finch",
                             "Fox",    "Gecko", "Heron",  "Koala",  "Lemur", "Llama", "Lynx",   "Moose",
                             "Otter",  "Panda", "Puffin", "Quokka", "Robin", "Tiger", "Wombat", "Zebra"};

// The player may have to copy the password by hand, so it has one case and no i, l, o or u.
constexpr std::string_view passwordAlphabet = "0123456789abcdefghjkmnpqrstvwxyz";
constexpr int passwordLength = 26;

/// Exactly uniform when `limit` is a power of two, as the size of the password alphabet is.
std::size_t randomBelow(std::size_t limit) {
    std::uint32_t value = 0;
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&value), sizeof value) != 1)
        throw std::runtime_error("no random numbers are available");
    return value % limit;
}

template <class Choices>
auto pick(const Choices& choices) {
    return choices[randomBelow(choices.size())];
}

} // namespace

Credentials randomCredentials(int digits) {
    Credentials credentials;
    credentials.user = std::string(pick(adjectives)) + pick(animals) + pick(std::string_view("123456789"));
    for (int i = 1; i < digits; ++i)
        credentials.user += pick(std::string_view("0123456789"));
    for (int i = 0; i < passwordLength; ++i)
        credentials.password += pick(passwordAlphabet);
    return credentials;
}

std::string hashPassword(std::string_view password) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    if (EVP_Digest(password.data(), password.size(), digest.data(), nullptr, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("cannot hash a password");
    constexpr std::string_view digits = "0123456789abcdef";
    std::string hash;
    for (const unsigned byte : digest) {
        hash += digits[byte / 16];
        hash += digits[byte % 16];
    }
    return hash;
}

bool passwordMatches(std::string_view password, std::string_view hash) {
    const std::string given = hashPassword(password);
    return given.size() == hash.size() && CRYPTO_memcmp(given.data(), hash.data(), hash.size()) == 0;
}

} // namespace zingaroo::server
