#pragma once

#include "hud/credits.h"
#include "runtime/display/button.h"
#include "runtime/display/library.h"
#include "runtime/display/text_field.h"

namespace zingaroo {

struct BetReadOut {
    int coins = 1;
    int lines = 1;
    int linesUnlocked = 1;
};

/// What the panel reads of its machine, once, when it comes to rest.
struct HudReadOuts {
    BetReadOut bet;
    Credits creditValue = 0;
    Credits winValue = 0;
};

/// The panel beneath the reels. It is only a display: the machine wires its buttons and writes its read-outs.
class hud : public LibraryClip {
public:
    using Source = std::function<HudReadOuts()>;

    /// The large panel.
    hud(const ArtSource& source, Source readOuts) : hud(source, "hud", std::move(readOuts)) {}

    void showBet(const BetReadOut& bet);
    /// Locked, the nine buttons are disabled and let touches through.
    void setLocked(bool locked);
    /// The free-spin marker takes the place of the spin and max-bet buttons and of both indicators.
    void showFreeSpinMarker(bool show);

    Button& spin_btn = get<Button>("spin_btn");
    Button& betmax_btn = get<Button>("betmax_btn");
    Button& paytable_btn = get<Button>("paytable_btn");
    Button& paylineup_btn = get<Button>("paylineup_btn");
    Button& paylinedown_btn = get<Button>("paylinedown_btn");
    Button& betup_btn = get<Button>("betup_btn");
    Button& betdown_btn = get<Button>("betdown_btn");
    Button& boosts_btn = get<Button>("boosts_btn");
    Button& timerbtn = get<Button>("timerbtn"); ///< Collects the hourly bonus.

    TextField& txtcredits = get<TextField>("txtcredits");
    TextField& txtwin = get<TextField>("txtwin");
    TextField& txtmessage = get<TextField>("txtmessage"); ///< The ticker.
    TextField& bonustime = get<TextField>("bonustime");

    Clip& boostInfo = get<Clip>("boostInfo"); ///< Its frame is the multiplier in force.
    Clip& spinSpeed = get<Clip>("spinSpeed"); ///< Frame 1 normal, frame 2 fast.

protected:
    hud(const ArtSource& source, std::string_view family, Source readOuts);

private:
    TextField& txtbet = get<TextField>("txtbet");
    TextField& txtcoins = get<TextField>("txtcoins");
    TextField& txtpaylines = get<TextField>("txtpaylines");
    DisplayObject& fspinning = get("fspinning");
};

/// The small panel, whose sound toggle and balance are on the top bar.
class hudsm final : public hud {
public:
    hudsm(const ArtSource& source, Source readOuts) : hud(source, "hudsm", std::move(readOuts)) {}
};

} // namespace zingaroo
