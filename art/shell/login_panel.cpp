/*
 * Builds the login panel from the `entries` table, which gives the three input fields their names,
 * labels and wells. Wells and labels go into clips of their own, while the fields, the buttons and
 * the error text are added straight to the screen, over its own hall and frame. Clips are added
 * from back to front, so a well lies beneath its field and the sign-up hint covers the cloud
 * picture.
 */
#include "art/shell/screens.h"

namespace zingaroo::art {
namespace {

constexpr Rect panel{62, 136, 676, 340};

// `name` is what the field is found by. `well` places the sunken box, the field inside it and the
// label beside it, so a row moves as one.
struct Entry {
    const char* name;
    const char* label;
    Rect well;
};

constexpr Entry entries[] = {
    {"emailbox", "E-mail", {168, 196, 384, 44}},
    {"userbox", "User name", {168, 246, 384, 44}},
    // Wide enough to reveal an issued password whole, however wide its letters.
    {"pwbox", "Password", {168, 296, 334, 44}},
};

/// Beside the user name and the password.
constexpr Rect aside{566, 246, 154, 94};

void addLabels(const Studio& studio, Container& screen) {
    Clip& labels = addClip(studio, screen, "textmc");
    labels.setTouchable(false);
    addText(labels, {86, 168, 628, 24}, bodyStyle(15),
            "Log in to a Cloud account, or play with the Local account on this device.");
    for (const Entry& entry : entries) {
        addText(labels, {72, entry.well.y, 88, entry.well.height}, aligned(labelStyle(studio.theme, 17), Align::Right),
                entry.label);
    }
    addIllustration(studio, labels, "cloud", aside);
}

void addSignUpHint(const Studio& studio, Container& screen) {
    Clip& hint = addClip(studio, screen, "signupbox");
    // Only the bubble's body takes touches; the pointer that sticks out to the left does not.
    hint.setHitArea(aside);
    Canvas bubble(aside.grown(14));
    // The pointer's tip is at 566 + 1 - 12 = 555, 246 + 14 + 9 = 269: just right of the user
    // name's well, which ends at 552, and level with its middle. The canvas is grown by 14 to hold
    // it.
    bubble.softBox(moved(aside, 0, 2), 12, 4, black, 0.5)
        .box(aside, 12, Paint::down({{0, white}, {1, paleGold}}))
        .path(svgFormat("M{} {}l-12 9 12 9Z", aside.x + 1, aside.y + 14), lighter(paleGold, 0.75));
    addShape(studio, hint, bubble);
    TextStyle style = bodyStyle(15);
    style.color = goldInk;
    addText(hint, aside.grown(-6), style, "New here? Leave name and password empty to get a new account.");
}

/// Frame 1 while the password is masked, frame 2 while it can be read.
void addRevealControl(const Studio& studio, Container& screen) {
    // Fills the space that the shorter password well leaves: that well ends at 502, and this ends
    // at 552 like the two wells above.
    constexpr Rect place{508, 296, 44, 44};
    Clip& reveal = addClip(studio, screen, "pwreveal", 2);
    reveal.setHitArea(place);
    // Two unnamed buttons share the place, one for each frame, so the control is found and touched
    // as `pwreveal` whichever is showing.
    addButton(studio, reveal, {}, place, {.icon = Icon::Eye, .radius = 12}).setFrames({1, 1});
    addButton(studio, reveal, {}, place, {.kind = ButtonKind::Gold, .icon = Icon::Eye, .radius = 12}).setFrames({2, 2});
}

} // namespace

void addLoginPanel(const Studio& studio, Container& screen) {
    addHall(studio, screen, "bg2");
    Clip& frame = addClip(studio, screen, "bevel2");
    addDialogFrame(studio, frame, panel, "Your Account");
    addPicture(studio, frame, studio.theme.file("logo.svg"), logoPlace);
    // Created before the labels and fields but filled in the loop below, which keeps the wells
    // beneath the text.
    Clip& wells = addClip(studio, screen, "bevelbg");
    addLabels(studio, screen);
    for (const Entry& entry : entries) {
        addWell(studio, wells, entry.well);
        addField(screen, entry.name, inset(entry.well, 10, 0), {.size = 19, .align = Align::Left}, {});
    }
    // The field is looked up by name, so this has to follow the loop that adds it.
    screen.get<TextField>("pwbox").setMasked(true);
    addRevealControl(studio, screen);

    TextStyle error = bodyStyle(16);
    error.color = 0xFFB4A8;
    addField(screen, "errormsg", {86, 350, 628, 46}, error, {});
    // The spinner turns in the gap between the two buttons, which runs from 240 to 560.
    // `addSpinner` gives it no name, so it is set here.
    addSpinner(studio, screen, {400, 432}).setName("progress");
    addButton(studio, screen, "localbtn", {80, 404, 160, 54}, {.caption = "PLAY LOCAL", .captionSize = 19});
    addButton(studio, screen, "loginbtn", {560, 404, 160, 54},
              {.kind = ButtonKind::Primary, .caption = "CLOUD LOGIN", .captionSize = 19});
    addCloseButton(studio, screen, "loginclosebtn", panel);
    addSignUpHint(studio, screen);
    addButton(studio, screen, "fbloginbtn", {aside.x, 196, aside.width, 44}, {.caption = "Social login", .radius = 12});
}

} // namespace zingaroo::art
