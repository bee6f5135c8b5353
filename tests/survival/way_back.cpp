/*
 * Drives a watched game, one tap or wait at a time, until a spin has started and the reels stand
 * still again. Each step delivers the server's replies, lists the controls within reach and taps
 * one that matches the earliest matching entry of a fixed list of path parts. The loop around it
 * checks the game after each step, and turns to another account or a purchase when ordinary taps
 * cannot lead on. Choices among equal controls come from the dice passed in.
 */
#include "tests/survival/way_back.h"

#include "engine/slotmachine.h"

namespace zingaroo::survival {
namespace {

// Bounds the loop in bringBackToASpin, so that a stuck game ends in an exception and not in an
// endless run.
constexpr int mostSteps = 1500;

/// Parts of the paths of the controls that lead to a spin, the most urgent first.
constexpr std::string_view signposts[] = {".pausedialog",
                                          ".optionsclear",
                                          ".noticedialog.okaybtn",
                                          "closebtn",
                                          ".retry_dialog.retrybtn",
                                          ".btn_backtoreels",
                                          ".cover",
                                          ".bonus_game_pick_item.item",
                                          ".slotinfo_play_btn",
                                          ".slotinfo_next_btn",
                                          ".spin_btn",
                                          ".retrydialog1.retrybtn"};

/// Taps one of the controls whose path has `part` in it, if there is any.
bool tapAny(WatchedGame& watched, Dice& dice, std::vector<Control> controls, std::string_view part) {
    // `controls` is a copy, so the caller's list stays whole for the next part tried. A part
    // matches anywhere in the path: ".slot" also finds ".slot1btn".
    std::erase_if(controls, [part](const Control& control) { return control.path.find(part) == std::string::npos; });
    if (!controls.empty())
        watched.tap(dice.pick(controls));
    return !controls.empty();
}

bool tapAny(WatchedGame& watched, Dice& dice, std::string_view part) {
    return tapAny(watched, dice, reachableControls(watched.game().stage()), part);
}

bool reelsTurning(const harness::Game& game) {
    return game.vars().embedSWF && game.vars().embedSWF->reelsTurning();
}

/// The way out for an account that the server no longer knows.
void changeToLocal(WatchedGame& watched, Dice& dice) {
    if (watched.game().vars().embedSWF)
        watched.key(keycode::back);
    // Each tap reads the stage anew, so the second can find what the first has opened.
    if (tapAny(watched, dice, ".gearbtn"))
        tapAny(watched, dice, ".localbtn");
}

/// The way out for an account without credits.
void buyCredits(WatchedGame& watched, Dice& dice) {
    // The purchase is reported only if both taps found their control; otherwise a later step tries
    // again.
    if (!watched.game().services.billingListener)
        watched.restart();
    else if (tapAny(watched, dice, "buycoins") && tapAny(watched, dice, ".buydialog.buy6"))
        watched.billingEvent(BillingEvent::Kind::PurchaseSucceeded, watched.wantedProduct);
}

} // namespace

void stepTowardsASpin(WatchedGame& watched, Dice& dice) {
    const harness::Game& game = watched.game();
    watched.deliverReplies();
    const std::vector<Control> controls = reachableControls(watched.game().stage());
    for (const std::string_view signpost : signposts) {
        if (tapAny(watched, dice, controls, signpost)) {
            // Two cards that do not match stay open for a while.
            watched.runFrames(signpost == ".cover" ? 16 : 1);
            return;
        }
    }
    // In an open machine with nothing to tap, time has to pass. Outside one, ".left" is tapped if
    // no slot was found or the tap has not opened a machine at once.
    if (game.vars().embedSWF)
        watched.runFrames(25);
    else if (!tapAny(watched, dice, controls, dice.percent(50) ? ".slot" : ".slot1btn") || !game.vars().embedSWF)
        tapAny(watched, dice, ".left");
}

void bringBackToASpin(WatchedGame& watched, Dice& dice) {
    const int faultPercent = std::exchange(watched.server().faultPercent, 0);
    bool spun = false;
    int refusals = 0;
    for (int step = 0; step < mostSteps; ++step) {
        const harness::Game& game = watched.game();
        const int spinsBefore = game.stops.spinsStarted;
        stepTowardsASpin(watched, dice);
        watched.deliverReplies();
        watched.audit();
        // Stays true across steps, since a spin may start in one step and settle several steps
        // later.
        spun = spun || game.stops.spinsStarted > spinsBefore;
        if (spun && !reelsTurning(game)) {
            watched.server().faultPercent = faultPercent;
            return;
        }

        // Counts steps that end with the dialog shown, not necessarily in a row; the eleventh
        // changes the account and starts the count again.
        refusals += game.shown("embedSWF.retry_dialog") ? 1 : 0;
        if (refusals > 10) {
            refusals = 0;
            changeToLocal(watched, dice);
        } else if (!spun && game.shown("embedSWF.txtcredits") &&
                   Value(game.text("embedSWF.txtcredits")).number().value_or(0) <= 0) {
            buyCredits(watched, dice);
        }
    }

    std::string complaint = "the game could not be brought back to a spin; within reach are";
    for (const Control& control : reachableControls(watched.game().stage()))
        complaint += " " + control.path;
    throw std::runtime_error(complaint);
}

} // namespace zingaroo::survival
