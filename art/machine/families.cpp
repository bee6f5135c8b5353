/*
 * Joins the names of the machine's clips to the functions that draw them, in one table that
 * machineFamilies hands out. Most of those functions live elsewhere; the ones here are small
 * adapters that supply a theme picture or a win grade.
 */
#include "art/kit/parts.h"
#include "art/machine/bonus_games.h"
#include "art/machine/hud.h"
#include "art/machine/layout.h"
#include "art/machine/meters.h"
#include "art/machine/paylines.h"
#include "art/machine/reels.h"
#include "art/machine/rules_pages.h"
#include "art/machine/wins.h"

namespace zingaroo::art {
namespace {

// The file comes from the studio's theme, so the same function serves differently themed machines.
void drawBackground(const Studio& studio, Clip& clip) {
    addPicture(studio, clip, studio.theme.file("backdrop.svg"), wholeStage);
}

void drawLogo(const Studio& studio, Clip& clip) {
    addPicture(studio, clip, studio.theme.file("logo.svg"), {260, 0, 280, 104});
}

// A table entry has room for a function but not for a grade, so the grade is a template argument
// and each instance has the plain signature of the other entries.
template <WinGrade Grade>
void drawWin(const Studio& studio, Clip& clip) {
    drawWinDialog(studio, clip, Grade);
}

// The name is what ties a clip to its drawing, so changing one here also changes which clip gets
// drawn.
constexpr Family families[] = {
    {"backgroundDisplay", drawBackground},
    {"bigdropmc", drawCoinDrop},
    {"bigwindialogmc", drawWin<WinGrade::Big>},
    {"bonusgamepickitemb", drawPickGame},
    {"bonusgamepickitemc", drawPairsGame},
    {"boosthudmc", drawBoostPanel},
    {"buycoinsmc", drawStoreBar},
    {"glass_shine_mc", drawGlassShine},
    {"gohomemc", drawHomeButton},
    {"gspindialogmc", drawWin<WinGrade::Good>},
    {"hud", drawLargeHud},
    {"hudsm", drawSmallHud},
    {"info_page_rules", drawRulesPages},
    {"levelmeter_mc", drawMachineLevelMeter},
    {"logo", drawLogo},
    {"megadialogmc", drawWin<WinGrade::Mega>},
    {"noprizetext", drawMissedPrizeLabel},
    {"paylinemarker", drawPaylineMarker},
    {"paylines_container_runtime", drawPaylineLayer},
    {"pickItemDisplay", drawCardBack},
    {"prizetext", drawPrizeLabel},
    {"reelmc", drawReel},
    {"reels_holder", drawReelsHolder},
    {"slotsbasejackpotmc", drawJackpotMeter},
    {"symbol_container", drawSymbolSlot},
    {"tophud", drawTopBar},
    {"windialog4mc", drawWin<WinGrade::FourOfAKind>},
    {"windialog5mc", drawWin<WinGrade::FiveOfAKind>},
    {"windialogmc", drawWin<WinGrade::Plain>},
};

} // namespace

std::span<const Family> machineFamilies() {
    return families;
}

} // namespace zingaroo::art
