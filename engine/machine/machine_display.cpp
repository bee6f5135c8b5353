/*
 * Makes the clips of a machine, places them, and hides from the other classes which of the two HUD
 * layouts is in use. Art is prepared ahead, a piece at a time; build then makes the real clips,
 * wrapper first, and lets the prepared ones go. Clips added later lie above earlier ones, so the
 * order of the build calls is also the order of the layers. Most dialogs are made without a parent
 * and join the machine only while they show, which is why having a parent serves as the test for
 * being open.
 */
#include "engine/machine/machine_display.h"

namespace zingaroo {
namespace {

constexpr Point hudPosition = {0, 437};

template <class Object>
std::shared_ptr<Object> named(std::string name, std::shared_ptr<Object> clip, Point position = {}) {
    clip->setName(std::move(name));
    clip->setPosition(position);
    return clip;
}

// Gives the clip back in its own type, so that the caller can keep it in a member while the
// container holds it too.
template <class Object>
std::shared_ptr<Object> placed(Container& container, std::string name, std::shared_ptr<Object> clip,
                               Point position = {}) {
    container.addChild(named(std::move(name), clip, position));
    return clip;
}

} // namespace

// What is made here stays in foreseen_ until build has made the machine's own clips, so the
// prepared art is not dropped before it is needed.
void MachineDisplay::foresee(const Container& within, std::span<const std::string_view> saleTexts) {
    // What the first picture shows: the rules page opens at a first visit.
    foreseen_ = complexHud
                    ? factories.foresee({"backgroundDisplay", "logo", "reels_holder", "hud", "slotsbasejackpotmc",
                                         "buycoinsmc", "gohomemc", "levelmeter_mc", "info_page_rules"},
                                        within)
                    : factories.foresee({"backgroundDisplay", "reels_holder", "hudsm", "tophud", "gohomemc",
                                         "levelmeter_mc", "info_page_rules"},
                                        within);
    // A new sale is offered at once, with any of its texts, whose large letters take long to render.
    for (const std::string_view text : saleTexts) {
        // The text is part of what gets rendered, so each text needs a dialog of its own.
        const auto dialog = factories.foresee({"saledialogmc"}, within).front();
        dialog->get<TextField>("saletext").setText(text);
        foreseen_.push_back(dialog);
    }
    // The rest need only be written out: they are not shown at once, and the set-up makes them all in one frame.
    unprepared_ = {"leavedialogmc", "retrydialogmc", "jackpotdialogmc",     "leveldialogmc",
                   "buydialogmc",   "boosthudmc",    "boostdialogmc",       "bigdropmc",
                   "gspindialogmc", "megadialogmc",  "bigwindialogmc",      "windialog5mc",
                   "windialog4mc",  "windialogmc",   "enterbonusmclibrary", "pblinkmclibrary"};
    preparing_.start();
}

// Handles one name per call, to spread the work over time, and takes them from the back of the
// list, so pblinkmclibrary comes first and leavedialogmc last. The order does not matter, as build
// makes whatever has not been reached.
void MachineDisplay::prepareNext() {
    if (unprepared_.empty()) {
        preparing_.stop();
        return;
    }
    foreseen_.push_back(factories.prepare(unprepared_.back()));
    unprepared_.pop_back();
}

// The wrapper must exist before the three steps that fill it. The dialogs come last, so that those
// put on the machine here lie above the store bar or the top HUD.
void MachineDisplay::build(const Hosts& hosts) {
    mcWrapper = placed(machine_, "mcWrapper", factories.get_wrapper());
    buildTimingClips(hosts);
    buildReelsAndHud(hosts);
    buildDialogs(hosts);
    // Its drawings are now those of the machine's own clips.
    preparing_.stop();
    unprepared_.clear();
    foreseen_.clear();
}

// These go into the wrapper first and so lie beneath the background, which buildReelsAndHud adds
// next.
void MachineDisplay::buildTimingClips(const Hosts& hosts) {
    Container& wrapper = *mcWrapper;
    sound_mc = placed(wrapper, "sound_mc", factories.get_sound_mclibrary());
    freespinsound = placed(wrapper, "freespinsound", factories.get_freespinsoundmclibrary());
    bonusgamemusic = placed(wrapper, "bonusgamemusic", factories.get_freespinsoundbonusgamlibrary());
    pblinkmc = placed(wrapper, "pblinkmc", factories.get_pblinkmclibrary(*this), {-328, 437});
    enterbonus = placed(wrapper, "enterbonus", factories.get_enterbonusmclibrary(hosts.bonusEntry), {-372, 378});
    autospin = placed(wrapper, "autospin", factories.get_autospinlibrary(hosts.spinstart));
    betmaxdelay = placed(wrapper, "betmaxdelay", factories.get_betmaxdelaylibrary(hosts.spinstart));
}

void MachineDisplay::buildReelsAndHud(const Hosts& hosts) {
    Container& wrapper = *mcWrapper;
    selectedBackground = placed(wrapper, "selectedBackground", factories.get_backgroundDisplay());
    selectedBackground->setCacheAsBitmap(true);
    if (complexHud) {
        selectedLogo = placed(wrapper, "selectedLogo", factories.get_logo());
        selectedLogo->setCacheAsBitmap(true);
    }
    selected_reels_holder = placed(wrapper, "selected_reels_holder",
                                   factories.get_reels_holder(hosts.reels, hosts.random, hosts.plines3d), {72, 106});
    // Between the reels and the HUD: notices cover the reels but not the controls, and taps pass
    // through them.
    placed(wrapper, "notices", notices);
    notices->setTouchable(false);
    selectableHudOptions = placed<hud>(
        wrapper, "selectableHudOptions",
        complexHud ? factories.get_hud(hosts.hudReadOuts) : factories.get_hudsm(hosts.hudReadOuts), hudPosition);

    Container& holder = *selected_reels_holder;
    // In the complex layout the jackpot, the store bar and the home button are separate clips; in
    // the small one tophudmc carries them, and proscoremc and buycoins stay null. Positions inside
    // the holder count from its own corner at 72, 106, so the home button at 15, -52 stands at 87,
    // 54 in the wrapper.
    if (complexHud) {
        proscoremc = placed(holder, "proscoremc", factories.get_slotsbasejackpotmc(), {626, -103});
        // A child of the machine, not of the wrapper, so it lies above all that the wrapper holds,
        // the boost panel included. That is why Boosts hides it while the panel is open.
        buycoins = placed(machine_, "buycoins", factories.get_buycoinsmc(), {444, 575});
        gohome = placed(holder, "gohome", factories.get_gohomemc(), {15, -52});
    } else {
        tophudmc = placed(machine_, "tophudmc", factories.get_tophud());
        gohome = placed(*tophudmc, "gohome", factories.get_gohomemc(), {640, 40});
    }
    levelmeter = placed(holder, "levelmeter", factories.get_levelmeter_mc());
    // Starts hidden; LevelDisplay::updateMeter sets its frame and its number but does not show it.
    levelmeter->setVisible(false);
    levelmeter->setCacheAsBitmap(true);
}

void MachineDisplay::buildDialogs(const Hosts& hosts) {
    // Unlike the dialogs further down, these are on the machine from the start and only hidden, so
    // their having a parent says nothing about whether they show.
    winDialogs = {
        placed(machine_, "windialog", factories.get_windialogmc()),
        placed(machine_, "windialog4", factories.get_windialog4mc()),
        placed(machine_, "windialog5", factories.get_windialog5mc()),
        placed(machine_, "bigwindialog", factories.get_bigwindialogmc()),
        placed(machine_, "megawindialog", factories.get_megadialogmc()),
        placed(machine_, "gspindialog", factories.get_gspindialogmc()),
    };
    for (const auto& dialog : winDialogs)
        dialog->setVisible(false);
    coindrop = placed(machine_, "coindrop", factories.get_bigdropmc());
    coindrop->setVisible(false);
    // Hiding alone would not halt the animation.
    coindrop->stop();

    // Named but not added: from here to leavedialog each clip is without a parent until it is
    // shown. The boost panel takes the HUD's position because it goes into the wrapper, over the
    // HUD.
    retry_dialog = named("retry_dialog", factories.get_retrydialogmc());
    leveldialog = named("leveldialog", factories.get_leveldialogmc(hosts.level));
    jackpotdialog = named("jackpotdialog", factories.get_jackpotdialogmc());
    buydialog = named("buydialog", factories.get_buydialogmc());
    boostHud = named("boostHud", factories.get_boosthudmc(), hudPosition);
    boostdialog = named("boostdialog", factories.get_boostdialogmc());
    saledialog = named("saledialog", factories.get_saledialogmc());
    leavedialog = named("leavedialog", factories.get_leavedialogmc());

    // Added to the wrapper last, so that the page covers the reels and the HUD when it opens. Its
    // callback looks up buydialog when it is called.
    selected_info_page_rules =
        placed(*mcWrapper, "selected_info_page_rules",
               factories.get_info_page_rules(hosts.pays, [this] { setVisible(buydialog, true); }));
    selected_info_page_rules->close();
}

void MachineDisplay::tearDown() {
    // Set before the children go, so that anything that runs during their removal already finds
    // the machine closing.
    isClosing_ = true;
    machine_.removeChildren();
}

void MachineDisplay::closeOnTap(const std::shared_ptr<Clip>& dialog, std::string_view control,
                                std::function<void()> andThen) {
    // The dialog owns the handler, which must therefore not own the dialog.
    dialog->get(control).onTap = [this, &closed = *dialog, andThen = std::move(andThen)] {
        // The dialog goes first, so that andThen may open another one. Nothing may follow andThen,
        // because it can end the machine, as PLAY NOW! on the level dialog does.
        machine_.removeChild(closed);
        if (andThen)
            andThen();
    };
}

void MachineDisplay::closeStores() {
    for (const auto& dialog : {buydialog, boostdialog, saledialog})
        setVisible(dialog, false);
}

// Only the retry and the leave dialog hold play; the stores and the win dialogs do not.
bool MachineDisplay::holdsPlay() const {
    return retry_dialog->parent() != nullptr || leavedialog->parent() != nullptr;
}

Clip& MachineDisplay::muteMc() const {
    return (complexHud ? *selectableHudOptions : *tophudmc).get<Clip>("muteMc");
}

// Like its neighbours, it works only after build. In the small layout the bar is a child of
// tophudmc, and the member buycoins is null there.
Container& MachineDisplay::storeBar() const {
    return complexHud ? *buycoins : tophudmc->get<Container>("buycoins");
}

TextField& MachineDisplay::creditsText() const {
    return complexHud ? selectableHudOptions->txtcredits : tophudmc->get<TextField>("txtcredits");
}

TextField& MachineDisplay::jackpotText() const {
    return complexHud ? proscoremc->get<TextField>("proscore") : tophudmc->get<TextField>("jpinfo");
}

// Row a is the top and b the middle; any other letter counts as the bottom.
void MachineDisplay::setSymbolAnimOn(int reelNumber, char row, bool on) {
    if (row == 'a')
        reel(reelNumber).setTopSymbolAnimOn(on);
    else if (row == 'b')
        reel(reelNumber).setMiddleSymbolAnimOn(on);
    else
        reel(reelNumber).setBottomSymbolAnimOn(on);
}

} // namespace zingaroo
