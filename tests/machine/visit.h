#pragma once

#include "engine/slotmachine.h"
#include "tests/harness/player.h"

#include <gmock/gmock.h>

namespace zingaroo::harness {

inline constexpr ScreenSize smallScreen = {800, 480};

// Middle rows, for `Visit::play`.
inline constexpr std::string_view nothing = "25252";
inline constexpr std::string_view threeOnes = "11125"; ///< Pays 3 a coin.
inline constexpr std::string_view fourFreeSpins = "82858";
inline constexpr std::string_view threePicks = "92959";

/// Stops with these five symbols on line 1, the middle row, and with nothing to win on lines 2 and 3.
std::string onLine1(std::string_view middleRow);

/// A player in a machine. The names are paths from the machine.
class Visit : public Player {
public:
    using Player::Player;

    void use(std::string_view name, int times = 1) { press(inMachine(name), times); }
    bool shows(std::string_view name) const { return shown(inMachine(name)); }
    std::string reads(std::string_view name) const { return text(inMachine(name)); }
    Credits number(std::string_view name) const { return std::stoll(reads(name)); }
    int frameOf(std::string_view name) const { return frame(inMachine(name)); }

    /// The win dialogs that are not at rest.
    std::vector<std::string> winDialogs() const;
    int rulesPage() const { return frameOf("selected_info_page_rules"); }
    bool locked() const;
    bool reelsTurning() const { return vars().embedSWF->reelsTurning(); }

    /// Sets the middle row of the next spin that has none yet.
    void script(std::string_view middleRow) { stops.script.push_back(parseStops(onLine1(middleRow))); }
    void startSpin(std::string_view middleRow);
    /// Runs until the spin is settled, and declines the boosts that a losing spin offers at random.
    void settleSpin();
    void play(std::string_view middleRow);
    /// Opens the boost panel and presses one of its buttons.
    void chooseBoost(std::string_view button);

    void buy(const std::string& product);
    void refund(const std::string& product);

private:
    static std::string inMachine(std::string_view name) { return "embedSWF." + std::string(name); }
};

/// In machine 1, ready to spin, with no event on record.
struct LocalVisit : Visit {
    explicit LocalVisit(Stored stored = {}, GameOptions options = {});
};

/// The same with a Cloud account, of which the server says `account` until told otherwise.
struct CloudVisit : Visit {
    explicit CloudVisit(ReplyChanges account = {}, GameOptions options = {});

    /// The fields of the last request to the endpoint.
    std::map<std::string, std::string> lastSent(std::string_view endpoint) const;
};

/// The server's settings: `serverWeights`, 20 a coin for any run, and the changes.
std::string settingsReply(ReplyChanges changes = {});
inline constexpr Weights serverWeights = {10, 10, 10, 10, 6, 6, 3, 3, 3};

} // namespace zingaroo::harness
