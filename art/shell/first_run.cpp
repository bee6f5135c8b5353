/*
 * Builds the two dialogs of a first start: a chooser between Local and Cloud play, and below it a
 * prompt about a social login. The chooser is laid out from the `choices` table, where an entry's
 * position decides the column of its card. Both dialogs are clips added straight to the screen,
 * and both hold a child named `closebtn`, so a button has to be looked up through its dialog.
 */
#include "art/shell/screens.h"

namespace zingaroo::art {
namespace {

// `name` is what the finished card is found by, `picture` names an illustration. The name does not
// tell the choice: `closebtn` is the Local card.
struct Choice {
    const char* name;
    const char* title;
    const char* picture;
    const char* explanation;
    const char* caption;
};

constexpr Choice choices[] = {
    {"closebtn", "Local", "device", "Your progress stays on this device. No connection needed.", "PLAY LOCAL"},
    {"okaybtn", "Cloud", "cloud", "Your progress is kept online, and you join the leaderboards.", "PLAY CLOUD"},
};

// Art on the face is placed from the card's own corner, with `middle` as its axis. The button has
// an empty name because the card already carries the one the choice is found by.
void addChoice(const Studio& studio, Container& chooser, const Choice& choice, const Rect& place) {
    const double middle = place.width / 2;
    Container& face = faceOf(addCard(studio, chooser, choice.name, place));
    addSpotlight(studio, face, centred({middle, 92}, place.width - 8, 160));
    addText(face, {0, 6, place.width, 38}, headingStyle(studio.theme), choice.title);
    addIllustration(studio, face, choice.picture, centred({middle, 100}, 144, 120));
    addText(face, centred({middle, 182}, place.width - 16, 44), bodyStyle(15), choice.explanation);
    addButton(studio, face, {}, centred({middle, 236}, 186, 50),
              {.kind = ButtonKind::Primary, .caption = choice.caption});
}

void addChooser(const Studio& studio, Container& screen) {
    constexpr Rect frame{58, 110, 684, 366};
    constexpr Rect cards{236, 186, 484, 270};
    Clip& chooser = addClip(studio, screen, "shareemail");
    // The frame covers all the tiles, and its ribbon would lie across the logo.
    addPanel(studio, chooser, frame, 24, 26);
    addText(chooser, {cards.x, 120, cards.width, 38}, headingStyle(studio.theme), "Welcome!");
    addText(chooser, {cards.x, 158, cards.width, 24}, bodyStyle(), "Where would you like to keep your progress?");
    // The mascot fills the strip left of the cards: it ends at 68 + 166 = 234, just short of
    // `cards.x` at 236.
    addSpotlight(studio, chooser, {66, 150, 176, 290});
    addIllustration(studio, chooser, "mascot", {68, 160, 166, 270});
    for (int index = 0; index < std::ssize(choices); ++index)
        addChoice(studio, chooser, choices[index], columnOf(cards, index, 2, 12));
}

void addSocialPrompt(const Studio& studio, Container& screen) {
    // The chooser's frame ends at 110 + 366 = 476, so a top of 480 keeps the two apart when both
    // are up.
    constexpr Rect frame{214, 480, 372, 116};
    constexpr Rect buttons{322, 540, 250, 44};
    Clip& prompt = addClip(studio, screen, "fbdialog");
    addPanel(studio, prompt, frame);
    addIllustration(studio, prompt, "friends", {224, 494, 94, 88});
    addText(prompt, {buttons.x, 492, buttons.width, 44}, bodyStyle(16),
            "Use a social login to fill in your e-mail address?");
    addButton(studio, prompt, "closebtn", columnOf(buttons, 0, 2, 8), {.caption = "No thanks"});
    addButton(studio, prompt, "fbloginbtn", columnOf(buttons, 1, 2, 8),
              {.kind = ButtonKind::Primary, .caption = "Yes"});
}

} // namespace

void addFirstRunDialogs(const Studio& studio, Container& screen) {
    addChooser(studio, screen);
    addSocialPrompt(studio, screen);
}

} // namespace zingaroo::art
