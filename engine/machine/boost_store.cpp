/*
 * Fills the boost dialog from one table of tabs and prices, and shows one tab's packs at a time.
 * The set-up walks that table once, wires every tab button and pack, and records each pack with
 * its kind, so that switching tabs is only a matter of showing the recorded packs of one kind. A
 * tap on a pack closes the dialog and hands the pack's code to the shell, which makes the
 * purchase.
 */
#include "engine/machine/boost_store.h"

namespace zingaroo {
namespace {

constexpr std::array packSizes = {10, 50, 100, 200};

struct Tab {
    BoostKind kind;
    std::array<std::string_view, packSizes.size()> prices;
};

/// In the order of the packs' purchase codes, 1 to 20.
constexpr Tab tabs[] = {
    {BoostKind::Times2, {"$1.99", "$8.99", "$14.99", "$24.99"}},
    {BoostKind::Times3, {"$2.99", "$12.99", "$22.99", "$39.99"}},
    {BoostKind::Times4, {"$3.99", "$17.99", "$29.99", "$49.99"}},
    {BoostKind::Times5, {"$4.99", "$21.99", "$37.99", "$59.99"}},
    {BoostKind::Fast, {"$1.99", "$8.99", "$14.99", "$24.99"}},
};

/// What the names of a tab's controls begin with.
std::string stemOf(BoostKind kind) {
    return kind == BoostKind::Fast ? "fast" : numbered("boost", numberOf(kind), "x");
}

} // namespace

void labelWithBoost(Clip& label, BoostKind kind) {
    label.gotoAndStop(kind == BoostKind::Fast ? 2 : numberOf(kind));
    label.setTouchable(false);
}

void BoostStore::setUp() {
    const Clip& dialog = *display_.boostdialog;
    // Raised before each use and never reset between tabs, so the code follows from the table's
    // order alone: the second tab has codes 5 to 8, and its 50-unit pack is 6. Moving a tab or a
    // pack size changes what the shell is asked to buy.
    int code = 0;
    for (const Tab& tab : tabs) {
        dialog.get(stemOf(tab.kind) + "btn").onTap = [this, kind = tab.kind] { hideOtherBoost(kind); };
        labelWithBoost(dialog.get<Clip>(stemOf(tab.kind) + "btntxt"), tab.kind);
        for (std::size_t size = 0; size < packSizes.size(); ++size)
            setUpPack(tab.kind, packSizes[size], ++code, tab.prices[size]);
    }
    display_.closeOnTap(display_.boostdialog, "closebtn");
    hideOtherBoost(BoostKind::Times2);
}

void BoostStore::setUpPack(BoostKind kind, int units, int code, std::string_view price) {
    const bool fast = kind == BoostKind::Fast;
    const std::string name = numbered(stemOf(kind), units, fast ? "boost" : "");
    const auto pack = display_.boostdialog->share<Container>(name);
    labelWithBoost(pack->get<Clip>(fast ? "txt2" : "txt"), kind);
    // The whole pack is the control, so its button must not take the tap for itself.
    pack->get("buybtn").setTouchable(false);
    pack->get<TextField>("onlytxt").setText("only " + std::string(price));
    display_.closeOnTap(display_.boostdialog, name, [this, code] { shell_.buyBoosts(code); });
    packs_.push_back({kind, pack});
}

void BoostStore::openOn(BoostKind tab) {
    hideOtherBoost(tab);
    open();
}

void BoostStore::hideOtherBoost(BoostKind tab) {
    for (const Pack& pack : packs_)
        display_.boostdialog->setVisible(pack.clip, pack.kind == tab);
}

} // namespace zingaroo
