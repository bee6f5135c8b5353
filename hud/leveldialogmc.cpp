/*
 * Steers the dialog's timeline to its resting views, each of which stops the clip and shows its
 * own group of parts.
 */
#include "hud/leveldialogmc.h"

#include "runtime/display/text_field.h"

namespace zingaroo {

leveldialogmc::leveldialogmc(const ArtSource& source, std::function<int()> level)
    : LibraryClip(source, "leveldialogmc") {
    addFrameScript(1, [this] { setView(View::LevelUp); });
    // The level is asked on arrival at this frame, not at construction. Level 16 still gets the
    // offer; 17 jumps on to the empty view.
    addFrameScript(72, [this, level = std::move(level)] {
        if (level() <= lastLevelWithOffer)
            setView(View::UnlockedMachine);
        else
            gotoAndStop(163);
    });
    addFrameScript(163, [this] { setView(View::Empty); });
}

void leveldialogmc::showLevelUp(int level, std::string_view text) {
    get<TextField>("startext").setNumber(level);
    get<TextField>("leveluptext").setText(text);
    gotoAndStop(1);
}

// View::Empty matches neither group, so both are hidden.
void leveldialogmc::setView(View view) {
    stop();
    for (const char* name : {"okaybtn", "leveluptext", "levelstar"})
        get(name).setVisible(view == View::LevelUp);
    for (const char* name : {"playnow", "slotup", "slotuptext"})
        get(name).setVisible(view == View::UnlockedMachine);
}

} // namespace zingaroo
