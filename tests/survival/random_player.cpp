/*
 * Plays the game by dice. Each turn makes one input, audits the balance, starts the program again
 * if it has ended, and now and then demands a way back to a spin. An input is either a purposeful
 * step or one of the weighted habits, and both act through the watched game, which keeps the
 * journal and the ledger. One set of dice serves all of it, so adding, removing or reordering a
 * draw changes what every seed plays from there on.
 */
#include "tests/survival/random_player.h"

#include "engine/slotmachine.h"
#include "runtime/display/text_field.h"
#include "tests/survival/way_back.h"

namespace zingaroo::survival {
namespace {

// A player of 500 inputs is thus brought back about three times on the way, and once more at the
// end.
constexpr int inputsBetweenWaysBack = 150;

constexpr std::string_view tellingStops[] = {
    "1234 4561 1234 4561 1234", // nothing
    "2631 3641 4651 5611 1621", // five of a kind
    "2731 3741 4751 5711 1721", // the jackpot
    "8231 3841 4581 5611 1321", // free spins
    "9231 3941 4591 5611 1321", // the pick game
    "9231 3941 4591 9611 1921", // the pick game at its longest
    "9281 8941 4891 5611 1321", // free spins and the pick game
    "9781 8791 9781 5711 1721", // those and the jackpot
};

// The credits must be set, because WatchedGame takes their whole number with no fallback. Values
// listed twice come up more often.
Values anyInventory(Dice& dice) {
    Values inventory;
    inventory.set("credits", dice.oneOf({0, 1, 7, 60, 500, 500, 20'000, 5'000'000}));
    // The level also steers the experience: level 5 with a draw of 2 gets a little less than
    // nextLevel(7).
    const int level = dice.oneOf({1, 1, 2, 5, 8, 14, 47, 80, 100, 400});
    inventory.set("l", level);
    // Experience beyond the level's end makes a level-up of every report until the level has caught up.
    inventory.set("xp", static_cast<double>(nextLevel(level + dice.oneOf({0, 0, 2, 6}))) - dice.oneOf({0.1, 2.0}));
    // Otherwise the type is left out, and the game starts with no account chosen in its store.
    if (dice.percent(60))
        inventory.set("gametype", dice.between(1, 2));
    return inventory;
}

} // namespace

// Members are built in the order of their declaration, so dice_ must stay declared ahead of
// watched_ and purposePercent_, which draw from it.
RandomPlayer::RandomPlayer(std::uint64_t seed, Tally& tally, Journal& journal)
    : dice_(seed), tally_(tally), watched_(anyInventory(dice_), dice_, tally, journal),
      purposePercent_(dice_.oneOf({15, 40, 65})) {}

void RandomPlayer::play(int inputs) {
    for (int count = 1; count <= inputs; ++count) {
        makeInput();
        ++tally_["inputs"];
        watched_.audit();
        // Looked at after the audit, so that what an ending program stored is checked too, and
        // before the next input, which needs a running one.
        if (watched_.game().application.exitCode)
            restart();
        // The last input always qualifies, so no run passes that ends where a spin is out of
        // reach.
        if (count == inputs || dice_.oneIn(inputsBetweenWaysBack)) {
            bringBackToASpin(watched_, dice_);
            ++tally_["ways back to a spin"];
        }
    }
    tally_["spoiled replies"] += watched_.server().faults;
}

void RandomPlayer::makeInput() {
    using Self = RandomPlayer;
    // In thousandths.
    constexpr std::pair<int, void (Self::*)()> habits[] = {
        {300, &Self::tapControl},
        {70, &Self::tapAnywhere},
        {20, &Self::holdFingerDown},
        {35, &Self::swipe},
        {20, &Self::pressKey},
        {15, &Self::type},
        {6, &Self::changeAccount},
        {250, &Self::wait},
        {5, &Self::setClock},
        {30, &Self::changeLifecycle},
        {3, &Self::restart},
        {2, &Self::paint},
        {50, &Self::scriptStops},
        {90, &Self::deliverReply},
        {14, &Self::changeNetwork},
        {45, &Self::raiseBillingEvent},
        {30, &Self::raiseAdvertisingEvent},
        {15, &Self::raiseSocialEvent},
    };
    // This draw comes first, so the shares above divide only the rest: at 40 percent, tapControl()
    // gets 300 thousandths of the other 60, or 18 percent of all inputs.
    if (dice_.percent(purposePercent_))
        return playOn();
    // The shares add up to 1000, so some habit always takes the ticket; with less, high tickets
    // would do nothing. A ticket of 380 falls to 80, then 10, then -10, and holds the finger down.
    int ticket = dice_.between(1, 1000);
    for (const auto& [share, habit] : habits) {
        if ((ticket -= share) <= 0)
            return (this->*habit)();
    }
}

void RandomPlayer::playOn() {
    stepTowardsASpin(watched_, dice_);
}

void RandomPlayer::tapControl() {
    const std::vector<Control> controls = reachableControls(watched_.game().stage());
    if (controls.empty())
        return;
    const Control control = dice_.pick(controls);
    // The control is not looked up again, so a second tap hits the same point even if the first
    // has changed the screen.
    for (int taps = dice_.oneOf({1, 1, 1, 2}); taps > 0; --taps)
        watched_.tap(control);
}

void RandomPlayer::tapAnywhere() {
    const Point point = anyPoint();
    watched_.tap({numbered("at ", static_cast<int>(point.x)) + numbered(", ", static_cast<int>(point.y)), point});
}

/// The screen may change, or the control go, between the press and the release.
void RandomPlayer::holdFingerDown() {
    // The reference is used again after the input in between. That holds because none of the three
    // choices restarts the program, which would replace the game it came from.
    Stage& stage = watched_.game().stage();
    const std::vector<Control> controls = reachableControls(stage);
    const Control control = controls.empty() ? Control{"anywhere", anyPoint()} : dice_.pick(controls);
    watched_.input("press " + control.path, [&] { stage.press(control.point); });
    (this->*dice_.oneOf({&RandomPlayer::wait, &RandomPlayer::pressKey, &RandomPlayer::deliverReply}))();
    const Point end = dice_.percent(75) ? control.point : anyPoint();
    watched_.input("release", [&] {
        stage.move(end);
        stage.release(end);
    });
}

void RandomPlayer::swipe() {
    harness::Game& game = watched_.game();
    const Swipe direction = dice_.oneOf({Swipe::Left, Swipe::Right, Swipe::Up, Swipe::Down, Swipe::Down});
    // A weak pointer, so that the comparison below does not itself keep the old machine alive.
    const std::weak_ptr<slotmachine> before = game.vars().embedSWF;
    const bool wasOpen = !before.expired();
    watched_.input(numbered("swipe ", static_cast<int>(direction)), [&] { game.swipe(direction); });
    // Opening a first machine is no switch, hence wasOpen, which was read before the swipe.
    if (wasOpen && before.lock() != game.vars().embedSWF)
        ++tally_["machine switches"];
}

void RandomPlayer::pressKey() {
    watched_.key(dice_.oneOf<int>({keycode::back, keycode::back, keycode::menu, keycode::alternateMenu, 'A'}));
}

void RandomPlayer::type() {
    Stage& stage = watched_.game().stage();
    // The focus moves even if no field takes it; the edit key and the text are drawn only when one
    // does.
    watched_.input("type", [&] {
        stage.focusNext();
        TextField* field = stage.focus();
        if (!field)
            return;
        field->edit(dice_.oneOf(
            {EditKey::Backspace, EditKey::Delete, EditKey::Left, EditKey::Right, EditKey::Home, EditKey::End}));
        field->type(oddValue(dice_).text());
    });
}

void RandomPlayer::changeAccount() {
    if (watched_.game().vars().embedSWF)
        watched_.key(keycode::back);
    for (const char* name : {"gearbtn", dice_.oneOf({"localbtn", "loginbtn"})}) {
        // Asked for each button in turn, since the first tap may change what can be reached. The
        // dot before the name lets WatchedGame::tap() recognise a login by hand.
        if (watched_.game().canReach(name))
            watched_.tap({std::string(".") + name, watched_.game().middleOf(name)});
    }
}

void RandomPlayer::wait() {
    // The upper bound is drawn first, which favours short waits while still allowing 90 frames.
    watched_.runFrames(dice_.between(1, dice_.oneOf({3, 30, 90})));
}

void RandomPlayer::setClock() {
    // The clock can also go back. The shift outlasts a restart, which hands the current time to
    // the new program.
    const int seconds = dice_.oneOf({-5000, 600, 3600, 90'000});
    watched_.input(numbered("move the clock by ", seconds), [&] { watched_.game().clock.elapsed += seconds; });
}

void RandomPlayer::changeLifecycle() {
    // Drawn without regard to the present state, so either call may come twice in a row.
    if (dice_.percent(35))
        watched_.input("deactivate", [&] { watched_.game().deactivate(); });
    else
        watched_.input("activate", [&] { watched_.game().activate(); });
}

void RandomPlayer::restart() {
    watched_.restart();
}

void RandomPlayer::paint() {
    watched_.input("paint", [&] { watched_.game().paint(); });
    ++tally_["paints"];
}

void RandomPlayer::scriptStops() {
    const std::string_view stops = dice_.pick(tellingStops);
    // Replaces whatever was still scripted, so stops from several calls do not queue up.
    watched_.input("script " + std::string(stops),
                   [&] { watched_.game().stops.script = {harness::parseStops(stops)}; });
}

void RandomPlayer::deliverReply() {
    if (const auto waiting = static_cast<int>(watched_.game().http.outstanding().size()); waiting > 0)
        watched_.deliverReply(dice_.between(0, waiting - 1));
}

void RandomPlayer::changeNetwork() {
    const int percent = dice_.oneOf({0, 0, 10, 40, 100});
    // Stays in force until the next draw, even over restarts, since the server belongs to the
    // installation and not to the program.
    watched_.input(numbered("spoil ", percent, "% of the replies"), [&] { watched_.server().faultPercent = percent; });
}

void RandomPlayer::raiseBillingEvent() {
    using enum BillingEvent::Kind;
    // The cast covers the kinds from 0 to RestoreFailed; one added after that would never be
    // drawn.
    const auto kind =
        dice_.percent(30) ? PurchaseSucceeded : BillingEvent::Kind(dice_.between(0, static_cast<int>(RestoreFailed)));
    // A refund skips the wanted product and its dice, and names any product instead.
    watched_.billingEvent(kind, kind != PurchaseRefunded && dice_.percent(50) ? watched_.wantedProduct : anyProduct());
}

void RandomPlayer::raiseAdvertisingEvent() {
    using enum AdvertisingEvent::Kind;
    harness::FakeServices& services = watched_.game().services;
    const AdvertisingEvent event = {
        .kind = AdvertisingEvent::Kind(dice_.between(0, static_cast<int>(PurchaseReportFailed))),
        .item = {anyProduct()}};
    services.answersPlacements = dice_.percent(80);
    // A reward must go through reward(), which tells the ledger of the credits first; sent as a
    // plain event it would upset the balance.
    if (event.kind == RewardUnlocked)
        watched_.reward(event.item.name);
    else if (services.advertisingListener)
        watched_.input(numbered("advertising event ", static_cast<int>(event.kind)),
                       [&] { services.advertisingListener(event); });
}

void RandomPlayer::raiseSocialEvent() {
    harness::FakeServices& services = watched_.game().services;
    if (!services.socialListener)
        return;
    SocialEvent event = {.kind =
                             SocialEvent::Kind(dice_.between(0, static_cast<int>(SocialEvent::Kind::RequestResponse))),
                         .graphPath = "me"};
    if (dice_.percent(80))
        event.profiles = {{oddValue(dice_).text(), oddValue(dice_).text()}};
    // Drawn apart from the event, so the two may contradict each other.
    services.socialAuthenticated = dice_.percent(50);
    watched_.input(numbered("social event ", static_cast<int>(event.kind)), [&] { services.socialListener(event); });
}

// Reaches 5 beyond 0, 800 and 600, so that some points lie just outside.
Point RandomPlayer::anyPoint() {
    return {static_cast<double>(dice_.between(-5, 805)), static_cast<double>(dice_.between(-5, 605))};
}

std::string RandomPlayer::anyProduct() {
    if (dice_.percent(40))
        return numbered("com.zingaroo.boost", dice_.between(0, 21));
    // By creditsIn() the first three are worth 1500, 6000 and 700, and 999 is worth nothing.
    return numbered("com.zingaroo.", dice_.oneOf({100, 200, 700, 999}));
}

} // namespace zingaroo::survival
