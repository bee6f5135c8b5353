/*
 * Builds the machine's message dialogs and lists them by name in a table that dialogFamilies hands
 * out. Most of the drawing functions take their places from the shared layout, add a frame first
 * and then put pictures, texts and named buttons on top of it. The level dialog is the one with a
 * motion: its frame number selects the title, and the level written in its star selects the
 * machine on show.
 */
#include "art/kit/kit.h"
#include "art/machine/stores.h"

namespace zingaroo::art {
namespace {

// Over the reels, clear of the meters above them and of the HUD below.
constexpr MessageLayout layout{{170, 122, 460, 302}};

// The level dialog's title changes at these two frames: 1 to 71 announce a level, 72 to 162 a
// machine, and 163 a milestone.
constexpr int unlockedFrame = 72;
constexpr int milestoneFrame = 163;

/// The level dialog's last view hides all that the game knows of, so it is filled by nameless art.
void addMilestoneView(const Studio& studio, Clip& dialog) {
    Container& view = addGroup(dialog);
    // A range of one frame keeps this view off the other two.
    view.setFrames({milestoneFrame, milestoneFrame});
    addIllustration(studio, view, "trophy", layout.picture());
    addText(view, layout.words(), bodyStyle(23), "You have reached another milestone!");
    addText(view, layout.foot(), bodyStyle(18), "Visit the lobby to see all the machines that you have unlocked.");
}

/// `slotup`, which shows machine n on frame n.
Clip& addUnlockedMachine(const Studio& studio, Clip& dialog) {
    // The clip lies at the centre of the picture area, so its posters and padlock are placed
    // relative to that point and not to the stage.
    Clip& view = addClip(studio, dialog, "slotup", machineCount, layout.picture().centre());
    for (int machine = 1; machine <= machineCount; ++machine)
        addPoster(studio, view, themeOf(machine)).setFrames({machine, machine});
    // The padlock is given no frame range, so it stays in front of whichever poster is showing.
    addIllustration(studio, view, "padlock_open", centred({posterArea.x + 4, posterArea.y + 22}, 72, 60));
    return view;
}

void drawLevelDialog(const Studio& studio, Clip& clip) {
    clip.setTotalFrames(milestoneFrame);
    clip.stop();
    // The heading is left empty and the text named instead, because the motion below looks up
    // "title" and fills it in.
    const Container& frame = addDialogFrame(studio, addClip(studio, clip, "bg"), layout.frame, {}, "title");
    addSpotlight(studio, addClip(studio, clip, "dialogbg"), layout.picture().grown(12));

    addLevelStar(studio, clip, layout.picture().grown(-10));
    addField(clip, "leveluptext", layout.words(), bodyStyle(23), "You have unlocked a higher bet!");
    addButton(studio, clip, "okaybtn", layout.button(), {.kind = ButtonKind::Primary, .caption = "OK"});

    Clip& machine = addUnlockedMachine(studio, clip);
    // This text and the "playnow" button take the same places as "leveluptext" and "okaybtn", so
    // the two pairs cannot be read side by side.
    addField(clip, "slotuptext", layout.words(), bodyStyle(23), "You have unlocked a new slot machine!");
    addButton(studio, clip, "playnow", layout.button(),
              {.kind = ButtonKind::Primary, .caption = "PLAY NOW!", .icon = Icon::Play});

    addMilestoneView(studio, clip);
    addCloseButton(studio, clip, "closebtn", layout.frame);

    // Both get calls need their fields to exist by now, so the frame and the star have to be added
    // before the motion is set. The callback keeps references to them, which ties it to the life
    // of this dialog.
    clip.setMotion(
        [&title = frame.get<TextField>("title"), &level = clip.get<TextField>("startext"), &machine](int shown) {
            title.setText(shown < unlockedFrame    ? "Level Up!"
                          : shown < milestoneFrame ? "New Machine!"
                                                   : "Congratulations!");
            // The level is read back from the star's text. Integer division gives machine 1 below
            // levelsPerMachine, and machine 2 from exactly levelsPerMachine.
            machine.gotoAndStop(static_cast<int>(level.number()) / levelsPerMachine + 1);
        });
}

void drawJackpotDialog(const Studio& studio, Clip& clip) {
    constexpr Rect amount = centred({400, 314}, 340, 56);
    addDialogFrame(studio, clip, layout.frame, "Jackpot!");
    addSpotlight(studio, clip, layout.content());
    addIllustration(studio, clip, "confetti", layout.content().grown(8));
    addIllustration(studio, clip, "coins4", centred({268, 250}, 108, 90));
    addIllustration(studio, clip, "coins5", centred({532, 250}, 108, 90));
    addIllustration(studio, clip, "coins6", centred({400, 226}, 174, 145));
    // The plaque comes after the coin piles, so that the amount stays readable where they reach
    // it.
    addPlaque(studio, clip, amount);
    addCoin(studio, clip, {amount.x + 8, amount.y + 8, 40, 40});
    addCoin(studio, clip, {amount.right() - 48, amount.y + 8, 40, 40});
    // The coins at the ends take up 48 units of the plaque, so an inset of 52 leaves 4 between
    // them and the number.
    addField(clip, "jackpotvalue", inset(amount, 52, 0), amountStyle(40), "0");
    addButton(studio, clip, "okaybtn", layout.button(), {.kind = ButtonKind::Primary, .caption = "HOORAY!"});
    addCloseButton(studio, clip, "closebtn", layout.frame);
}

void drawSaleDialog(const Studio& studio, Clip& clip) {
    TextStyle offer = amountStyle(30);
    // The offer is a whole sentence in a large style, so it has to be able to run over several
    // lines.
    offer.wrap = true;
    addMessageFrame(studio, clip, layout, "Coin Sale!", "gift");
    addField(clip, "saletext", layout.words(), offer, "Get extra coins for a limited time!");
    addButton(studio, clip, "okaybtn", layout.button(), {.kind = ButtonKind::Primary, .caption = "BUY NOW"});
    addCloseButton(studio, clip, "closebtn", layout.frame);
}

void drawRetryDialog(const Studio& studio, Clip& clip) {
    // It cannot be closed, so it leaves the close buttons of the other dialogs free.
    constexpr MessageLayout compact{{210, 186, 380, 216}};
    addDialogFrame(studio, clip, compact.frame, "No Connection");
    addIllustration(studio, clip, "offline", compact.picture());
    addText(clip, compact.words(), bodyStyle(), "The server cannot be reached. Please check your connection.");
    addButton(studio, clip, "retrybtn", compact.button(), {.kind = ButtonKind::Primary, .caption = "RETRY"});
}

/// Asked by the home button, the options menu's exit and the window's close while a bonus is under way; the bonus goes
/// on beneath, but takes no tap until the player answers. What a bonus game has shown as won is kept on leaving.
void drawLeaveDialog(const Studio& studio, Clip& clip) {
    // Added first, this lies beneath the dialog and catches the taps that miss its buttons.
    addClip(studio, clip, "holdall").setHitArea(wholeStage);
    addMessageFrame(studio, clip, layout, "Bonus Under Way", "gift");
    addField(clip, "leavetxt", layout.words(), bodyStyle(23), "Leave now? The rest of your bonus will be lost.");
    const auto add = [&](int column, std::string name, ButtonKind kind, std::string caption) {
        addButton(studio, clip, std::move(name), columnOf(layout.foot(), column, 2, 16),
                  {.kind = kind, .caption = std::move(caption)});
    };
    add(0, "okaybtn", ButtonKind::Alert, "LEAVE");
    // Staying goes by the name that the other dialogs give their close button, so no separate
    // close button is added here.
    add(1, "closebtn", ButtonKind::Primary, "STAY");
}

constexpr Family families[] = {
    {"boostdialogmc", drawBoostStore},  {"buydialogmc", drawCoinStore},     {"jackpotdialogmc", drawJackpotDialog},
    {"leveldialogmc", drawLevelDialog}, {"retrydialogmc", drawRetryDialog}, {"saledialogmc", drawSaleDialog},
    {"leavedialogmc", drawLeaveDialog},
};

} // namespace

// The table has static storage, so the span stays valid for the whole run of the program.
std::span<const Family> dialogFamilies() {
    return families;
}

} // namespace zingaroo::art
