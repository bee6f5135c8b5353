/*
 * Sells credit packs through the buy dialog and chooses what to offer a player whose credits have
 * run out. Both ways pass a pack's code to the main screen.
 */
#include "engine/machine/coin_store.h"

namespace zingaroo {
namespace {

constexpr std::array prices = {"$1.99", "$5.99", "$14.99", "$24.99", "$49.99", "$99.99"};
constexpr std::string_view gameoverMessage = "You ran out of credits!\nBuy more coins to continue playing!";

} // namespace

void CoinStore::setUp() {
    display_.storeBar().get("buybtn").onTap = [this] { buyCoinsClick(); };
    // The code names the controls and, less one, finds the price: code 3 fills price3 with $14.99
    // and is what buy3 orders.
    for (int code = 1; code <= std::ssize(prices); ++code) {
        display_.buydialog->get<TextField>(numbered("price", code)).setText(prices[code - 1]);
        display_.closeOnTap(display_.buydialog, numbered("buy", code),
                            [this, code] { context_._parent.buyCoins(code); });
    }
    display_.closeOnTap(display_.buydialog, "closebtn");
}

void CoinStore::buyCoinsClick() {
    display_.sound_mc->cue("click");
    display_.setVisible(display_.buydialog, true);
    context_._parent.shopDialog();
}

void CoinStore::showOutOfCredits() {
    display_.selected_info_page_rules->showGameOver(gameoverMessage);
    noCash();
}

void CoinStore::noCash() {
    const int level = context_.vars.levelOrFirst();
    // Level 5 is offered pack 2, level 25 pack 4 and level 50 pack 6, each directly, without the
    // dialog. Above 80 the player chooses from all six.
    if (level > 80)
        display_.setVisible(display_.buydialog, true);
    else
        context_._parent.buyCoins(level > 40 ? 6 : level > 10 ? 4 : 2);
    context_._parent.noCash(level);
}

} // namespace zingaroo
