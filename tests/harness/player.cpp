/*
 * Packs the steps that tests repeat into calls that throw when the game does not follow: a tap
 * that misses, or a state that does not come. Both ways to start go through `startWith`, which
 * stores the account before the shell exists. Spins are scripted and then run by `runUntil`, a
 * frame at a time. The bonus game helpers read its state from the frame of its display object.
 */
#include "tests/harness/player.h"

#include "engine/slotmachine.h"

namespace zingaroo::harness {
namespace {

// `PlayerHome` is the first base of `Player`, so its folder and server exist by the time this
// points the options at them.
GameOptions atHome(GameOptions options, PlayerHome& home) {
    if (options.data.empty())
        options.data = home.folder.path();
    if (!options.network)
        options.network = &home.server;
    return options;
}

} // namespace

Player::Player(GameOptions options) : Game(atHome(std::move(options), *this)) {}

void Player::startLocal(Stored stored) {
    startWith(AccountType::Local, stored);
}

void Player::startCloud(Stored stored) {
    // `try_emplace` leaves alone a reply that the test has already set for an endpoint.
    for (const char* endpoint : {"mobilelogin.php", "slotinit.php", "spin.php", "bonus.php"})
        server.replies.try_emplace(endpoint, accountReply());
    services.password = "secret";
    put("user", "ann");
    startWith(AccountType::Cloud, stored);
}

void Player::startWith(AccountType type, Stored stored) {
    put("gametype", static_cast<int>(type));
    put("facebook", "1");
    // Comes after the defaults, so a test can also override "gametype" or "facebook".
    for (const auto& [key, value] : stored)
        put(key, value);
    start();
    wait(0);
    press("saledialog.closebtn");
}

void Player::openMachine(int number) {
    press(number <= 8 ? "left" : "right");
    press(numbered("slot", number, "btn"));
    // The time lets the machine open; `wait(0)` then delivers the replies to requests made during
    // those frames, which the first wait could not do.
    wait(1.2);
    wait(0);
    closeMachineDialogs();
}

void Player::closeMachineDialogs() {
    // From the top down, since each may cover the close button of the next.
    for (bool closed = true; closed;) {
        // Closing one dialog may uncover another that comes earlier in the list, so the passes
        // repeat until one finds nothing to close.
        closed = false;
        for (const char* button : {"leveldialog.closebtn", "jackpotdialog.closebtn", "boostdialog.closebtn",
                                   "buydialog.closebtn", "saledialog.closebtn", "slotinfo_play_btn"}) {
            const std::string path = std::string("embedSWF.") + button;
            if (canReach(path))
                closed = tap(path);
        }
    }
}

void Player::press(std::string_view path, int times) {
    for (int time = 0; time < times; ++time) {
        if (!tap(path))
            throw std::runtime_error("a tap did not reach " + std::string(path));
    }
}

void Player::spin(std::string_view stopsText, std::string_view button) {
    // Put in front, so this spin uses these stops even if the script holds others.
    stops.script.push_front(parseStops(stopsText));
    press(button);
    finishSpin();
}

void Player::finishSpin() {
    // Without this first wait the second could end at once, before the reels have begun to turn.
    runUntil([this] { return vars().embedSWF->reelsTurning(); });
    runUntil([this] { return !vars().embedSWF->reelsTurning(); });
}

// `done` is checked before each frame, so a condition that already holds gives 0 and runs nothing.
int Player::runUntil(const std::function<bool()>& done) {
    const double limit = clock.elapsed + 60;
    int frames = 0;
    for (; !done(); ++frames) {
        if (clock.elapsed > limit)
            throw std::runtime_error("what was awaited did not come within a minute");
        runFrames(1);
    }
    return frames;
}

// `takeEvents` empties the whole list, so events of other kinds are lost to later calls.
std::vector<std::string> Player::take(std::string_view kind) {
    std::vector<std::string> values;
    for (Event& event : takeEvents()) {
        if (event.kind == kind)
            values.push_back(std::move(event.value));
    }
    return values;
}

void Player::declineBoostOffer() {
    if (shown("embedSWF.boostdialog"))
        tap("embedSWF.boostdialog.closebtn");
}

void Player::awaitGame() {
    closeMachineDialogs();
    runUntil([this] { return shown("embedSWF.bonus_game_pick_item") && frame("embedSWF.bonus_game_pick_item") == 4; });
}

void Player::miss() {
    std::vector<int> faceDown;
    for (int card = 1; card <= 15; ++card) {
        if (shown(numbered("embedSWF.cover", card)))
            faceDown.push_back(card);
    }
    // Looking at neighbours is enough: if no two neighbours differ, all the faces are the same.
    // With faces 3, 3, 7 the second and third cards are turned.
    const auto pair = std::ranges::adjacent_find(faceDown, [this](int a, int b) { return face(a) != face(b); });
    if (pair == faceDown.end())
        throw std::runtime_error("no two cards differ");
    press(numbered("embedSWF.cover", pair[0]));
    press(numbered("embedSWF.cover", pair[1]));
}

void Player::playGameOut() {
    for (int turn = 1; !gameIsOver(); ++turn) {
        // Five nines give the most picks, six, and the match game ends after five misses, so a
        // seventh turn means that it is stuck.
        if (turn > 6)
            throw std::runtime_error("the game went on after six turns");
        if (inMatchGame()) {
            miss();
            // The two cards stay up for 30 frames, and no other card turns until then.
            runFrames(30);
        } else {
            press(numbered("embedSWF.bonus_game_pick_item.item", turn));
        }
    }
}

void Player::pressContinue() {
    press("embedSWF.bonus_game_pick_item.pick_item_messageboard.btn_backtoreels");
    declineBoostOffer();
}

} // namespace zingaroo::harness
