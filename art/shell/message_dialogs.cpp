/*
 * Builds the five message dialogs of the main screen: upgrade offer, coin sale, news, notice and
 * exit. They share one `MessageLayout`, which supplies the places for words, content, foot and
 * main button, so a change to its frame moves them together. Button names such as `okaybtn` and
 * `closebtn` recur between dialogs and have to be looked up within the right one.
 */
#include "art/shell/screens.h"

namespace zingaroo::art {
namespace {

// Several can be up at once; having one size, the topmost hides the others.
constexpr MessageLayout layout{{170, 146, 460, 304}};

// Returns the new clip so that the caller can add its own words and buttons over the frame.
Clip& addDialog(const Studio& studio, Container& screen, std::string name, std::string title,
                std::string_view picture) {
    Clip& dialog = addClip(studio, screen, std::move(name));
    addMessageFrame(studio, dialog, layout, std::move(title), picture);
    return dialog;
}

// Returns the button so that a caller can go on to adjust it, as the news dialog does with its
// caption.
Button& addMainButton(const Studio& studio, Container& dialog, std::string name, std::string caption) {
    return addButton(studio, dialog, std::move(name), layout.button(),
                     {.kind = ButtonKind::Primary, .caption = std::move(caption)});
}

void addUpgradeDialog(const Studio& studio, Container& screen) {
    Clip& dialog = addDialog(studio, screen, "upgradedialog", "Upgrade", "crown");
    addText(dialog, layout.words(), bodyStyle(21), "Enjoying Zingaroo? Take a look at the paid edition!");
    addMainButton(studio, dialog, "okaybtn", "SHOW ME");
    addCloseButton(studio, dialog, "closebtn", layout.frame);
}

void addSaleDialog(const Studio& studio, Container& screen) {
    constexpr Rect words = layout.words();
    Clip& dialog = addDialog(studio, screen, "saledialog", "Coin Sale!", "coins5");
    // The three lines are stacked by offsets from the top of the words: 24 to 50, 54 to 120 and
    // 120 to 160. They are fixed text, so another amount has to be written here.
    addText(dialog, {words.x, words.y + 24, words.width, 26}, labelStyle(studio.theme, 18), "SPECIAL OFFER");
    addText(dialog, {words.x, words.y + 54, words.width, 66}, amountStyle(60), "10,000");
    addText(dialog, {words.x, words.y + 120, words.width, 40}, headingStyle(studio.theme, 34), "coins");
    addMainButton(studio, dialog, "okaybtn", "BUY NOW");
    addCloseButton(studio, dialog, "closebtn", layout.frame);
}

void addNewsDialog(const Studio& studio, Container& screen) {
    constexpr Rect content = layout.content();
    // Leaves the left side to the picture, which ends at `content.x` + 112, 4 before the page. On
    // the right the page stops 116 - 120 = -4, so 4 inside the content.
    constexpr Rect page{content.x + 116, content.y + 2, content.width - 120, content.height - 6};
    Clip& dialog = addClip(studio, screen, "newsdialog");
    addDialogFrame(studio, dialog, layout.frame, "News", "newstitle");
    addIllustration(studio, dialog, "news", {content.x - 4, content.y, 116, content.height});
    addWell(studio, dialog, page);
    addField(dialog, "newsbody", page.grown(-10), bodyStyle(19), {});
    // The caption is renamed so that it is found as `titletxt` inside `gobutton`; `labelTitle` no
    // longer names it afterwards.
    addMainButton(studio, dialog, "gobutton", "OK").get("labelTitle").setName("titletxt");
    addCloseButton(studio, dialog, "closebtn", layout.frame);
}

// There is no close button in the corner here, so `okaybtn` is the only control. The key stands at
// the left of the foot, raised by 8.
void addNoticeDialog(const Studio& studio, Container& screen) {
    const Rect page = layout.content().grown(-3);
    Clip& dialog = addClip(studio, screen, "noticedialog");
    addDialogFrame(studio, dialog, layout.frame, "Please Note");
    addWell(studio, dialog, page);
    addField(dialog, "noticetxt", page.grown(-10), bodyStyle(19), {});
    addMainButton(studio, dialog, "okaybtn", "OK");
    addIllustration(studio, dialog, "key", {layout.foot().x, layout.foot().y - 8, 84, 70});
}

/// Over a machine it holds all of the stage, as the options menu that opens it does, so that the machine beneath takes
/// no tap or swipe while the player is asked: the game shows `holdall` only then.
void addExitDialog(const Studio& studio, Container& screen) {
    Clip& dialog = addClip(studio, screen, "exitdialog");
    // Has a touch area but no art. It is added before the frame and the buttons, so these lie
    // above it and still take their own touches.
    addClip(studio, dialog, "holdall").setHitArea(wholeStage);
    addMessageFrame(studio, dialog, layout, "Leaving Already?", "mascot");
    addText(dialog, layout.words(), bodyStyle(23), "Do you really want to exit Zingaroo?");
    // Sets a button in one of three equal columns of the foot, counted from 0 at the left. The
    // dialog has no corner button: `closebtn` is the one that reads "Stay".
    const auto add = [&](int column, std::string name, ButtonKind kind, std::string caption) {
        addButton(studio, dialog, std::move(name), columnOf(layout.foot(), column, 3, 8),
                  {.kind = kind, .caption = std::move(caption), .captionSize = 19});
    };
    add(0, "okaybtn", ButtonKind::Alert, "Exit");
    add(1, "morebtn", ButtonKind::Ordinary, "More games");
    add(2, "closebtn", ButtonKind::Primary, "Stay");
}

} // namespace

// The order decides which dialog wins when several are up: a later one covers an earlier one, so
// the exit question lies over all the others.
void addMessageDialogs(const Studio& studio, Container& screen) {
    addUpgradeDialog(studio, screen);
    addSaleDialog(studio, screen);
    addNewsDialog(studio, screen);
    addNoticeDialog(studio, screen);
    addExitDialog(studio, screen);
}

} // namespace zingaroo::art
