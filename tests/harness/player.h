#pragma once

#include "tests/harness/game.h"
#include "tests/harness/scripted_server.h"
#include "tests/harness/temporary_folder.h"

namespace zingaroo::harness {

/// Stops that win nothing on any line, show no scatter and hold no reel back.
inline constexpr std::string_view losingStops = "1234 4561 1234 4561 1234";

/// Keys of the record "inventory" that a player has at the start.
using Stored = std::initializer_list<std::pair<const char*, Value>>;

/// What a Player stands on; it must be there before the game and outlast it.
struct PlayerHome {
    TemporaryFolder folder;
    ScriptedServer server;
};

/// A game in a folder of its own, with a scripted server, and the steps that players take over and over.
class Player : public PlayerHome, public Game {
public:
    /// Options that name no folder and no server get the player's own.
    explicit Player(GameOptions options = {});

    /// Starts with a Local account, or a Cloud account "ann" with the password "secret", and closes the lobby's offer.
    void startLocal(Stored stored = {});
    void startCloud(Stored stored = {});

    /// From the lobby to a machine that is ready to spin, with its sale and its rules closed.
    void openMachine(int number = 1);
    /// Closes whichever of the machine's dialogs and pages are open.
    void closeMachineDialogs();

    /// Taps, and throws if the tap did not reach its target.
    void press(std::string_view path, int times = 1);
    /// Presses the spin button, or another, and runs until that spin has been settled.
    void spin(std::string_view stopsText, std::string_view button = "embedSWF.spin_btn");
    /// Runs until the reels have turned and settled once more.
    void finishSpin();
    /// Runs frame by frame until `done`, and gives the number of frames. Throws after a minute of virtual time.
    int runUntil(const std::function<bool()>& done);

    /// The values of the events of one kind since the last look at any.
    std::vector<std::string> take(std::string_view kind);

    /// Closes the machine's dialogs and runs until a bonus game waits for taps.
    void awaitGame();
    bool inMatchGame() const { return find("embedSWF.bonus_game_pick_item.item15"); }
    bool gameIsOver() const { return frame("embedSWF.bonus_game_pick_item") == 5; }
    /// The face of a card of the match game.
    int face(int card) const { return frame(numbered("embedSWF.bonus_game_pick_item.item", card)); }
    /// Turns two cards that differ, and leaves them in view.
    void miss();
    /// Picks the items in order, or loses every life, up to the Continue button.
    void playGameOut();
    void pressContinue();

protected:
    /// Closes the boost store that a losing spin may open at random.
    void declineBoostOffer();

private:
    void startWith(AccountType type, Stored stored);
};

} // namespace zingaroo::harness
