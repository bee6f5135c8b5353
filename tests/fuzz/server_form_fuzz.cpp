// A request body posted to one of the stand-in server's endpoints, by someone who may or may not hold an account.

#include "server/endpoints.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

using namespace zingaroo::server;

namespace {

constexpr std::string_view paths[] = {"/slots/mobilelogin.php", "/slots/slotinit.php", "/slots/spin.php",
                                      "/slots/bonus.php",       "/slots/sm.php",       "/slots/tourney.php"};

// The server's clock, in seconds. It is moved on for every input and never set back.
Seconds now = 1704067200;

// The members are built in the order they stand: the endpoints need the database, and the
// constructor needs the endpoints to open the account whose name and password `identity` keeps.
struct Server {
    Database database{":memory:"};
    Endpoints endpoints{database, {"guest", "guest-password"}, [] { return now; }};
    std::string identity;

    Server() {
        const auto account = nlohmann::json::parse(endpoints.answer(paths[0], "a=new&g=zgr&v=0"));
        identity = "email16=" + account["u"].get<std::string>() + "&password16=" + account["p"].get<std::string>();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built once for the whole run, so accounts and other stored state carry over from one input
    // to the next.
    static Server server;
    if (size < 1)
        return 0;
    // The first byte picks the case and the rest is the body. 0xA4 has 0x80 set, so the new
    // account's identity goes in front; 0x20 moves the clock an hour; 164 % 6 is 2, the spin
    // endpoint.
    const std::uint8_t choice = data[0];
    std::string body = choice & 0x80   ? server.identity + "&"
                       : choice & 0x40 ? "email16=guest&password16=guest-password&"
                                       : "";
    body.append(reinterpret_cast<const char*>(data) + 1, size - 1);
    now += choice & 0x20 ? 3600 : 1;

    const auto reply = nlohmann::json::parse(server.endpoints.answer(paths[choice % std::size(paths)], body), nullptr,
                                             /*allow_exceptions=*/false);
    if (!reply.is_object() || !reply.contains("r"))
        std::abort();
    return 0;
}
