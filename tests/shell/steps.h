#pragma once

#include "engine/slotmachine.h"
#include "tests/harness/player.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace zingaroo {

inline void PrintTo(const Value& value, std::ostream* out) {
    const bool isText = std::holds_alternative<std::string>(value.content());
    *out << (value.isNull() ? "null" : isText ? '"' + value.text() + '"' : value.text());
}

} // namespace zingaroo

namespace zingaroo::harness {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using Fields = std::map<std::string, std::string>;

/// Three of symbol 1 on the middle line and nothing else: 3 credits for each coin.
inline constexpr std::string_view smallWinStops = "2134 4156 2136 4561 2345";

inline bool inLobby(const Game& game) {
    return game.shown("gearbtn") && !game.find("embedSWF");
}

inline bool inLoginPanel(const Game& game) {
    return game.shown("loginbtn") && !game.shown("gearbtn");
}

/// The name of the open machine's theme, or "" if none is on the screen.
inline std::string openTheme(const Game& game) {
    return game.shown("embedSWF") ? std::string(game.vars().embedSWF->theme.name) : "";
}

/// From the lobby, through the login panel, up to the server's answer.
inline void logIn(Player& player, std::string_view user, std::string_view password) {
    player.press("gearbtn");
    player.type("userbox", user);
    player.type("pwbox", password);
    player.press("loginbtn");
    player.wait(0);
}

inline void switchToLocal(Player& player) {
    player.press("gearbtn");
    player.press("localbtn");
    player.wait(0);
}

/// The fields of the latest request to the endpoint.
inline Fields lastSent(const Player& player, std::string_view endpoint) {
    const auto requests = player.server.requestsTo(endpoint);
    return requests.empty() ? Fields{} : requests.back().fields;
}

/// What went outward since the last look, sounds aside: "page /mobile/", "placement main_menu".
inline std::vector<std::string> outward(Game& game) {
    std::vector<std::string> lines;
    for (const Event& event : game.takeEvents()) {
        if (event.kind != "sound")
            lines.push_back(event.kind + " " + event.value);
    }
    return lines;
}

/// The contents of every file under the folder, one after another.
inline std::string everythingIn(const std::filesystem::path& folder) {
    std::ostringstream text;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.file_size() > 0)
            text << std::ifstream(entry.path()).rdbuf();
    }
    return text.str();
}

} // namespace zingaroo::harness
