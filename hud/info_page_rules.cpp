/*
 * Runs the pages over the reels as frames of one clip, with buttons that step between frames.
 * Showing the pay table also changes the machine, because frame 2 writes the page's values into
 * the table that the caller passed in.
 */
#include "hud/info_page_rules.h"

#include "runtime/display/text_field.h"

namespace zingaroo {

info_page_rules::info_page_rules(const ArtSource& source, PayTable& pays, std::function<void()> openCoinStore)
    : LibraryClip(source, "info_page_rules") {
    addFrameScript(1, [this] { stop(); });
    // Holds a reference to the caller's table, which must therefore outlive this clip.
    addFrameScript(2, [this, &pays] { writePayValues(pays); });

    // Wired from the start: the out-of-credits page may be the first one that a visit shows.
    wireButton("slotinfo_play_btn", "PLAY NOW!", [this] { close(); });
    wireButton("slotinfo_next_btn", "NEXT", [this] { gotoAndStop(currentFrame() + 1); });
    // From frame 2 this leads to frame 1, which isOpen counts as closed.
    wireButton("slotinfo_back_btn", "BACK", [this] { gotoAndStop(currentFrame() - 1); });

    auto& buycoins = get<Container>("buycoins");
    buycoins.onTap = std::move(openCoinStore);
    for (const char* salePart : {"saletxt", "salebtn", "salettxt", "saletbtn"})
        buycoins.get(salePart).setVisible(false);
}

void info_page_rules::showGameOver(std::string_view message) {
    gotoAndStop("gameover");
    get<TextField>("txtgameoverMessage").setText(message);
}

void info_page_rules::wireButton(std::string_view name, std::string_view label, std::function<void()> action) {
    auto& button = get<Container>(name);
    button.get<TextField>("labelTitle").setText(label);
    button.onTap = std::move(action);
}

void info_page_rules::writePayValues(PayTable& pays) {
    // Copied before the fields are filled, so page and machine agree from here on: symbol 5 in a
    // run of 4 shows 9 and pays 9 per coin.
    pays = payTablePage;
    for (int symbol = 1; symbol <= PayTable::symbols; ++symbol) {
        for (int run = PayTable::shortestRun; run <= PayTable::longestRun; ++run) {
            // The field for symbol 5 in a run of 5 has a differently spelled name in the art; the
            // lookup must follow it.
            const char* stem = symbol == 5 && run == 5 ? "txt_symbol" : "txtsymbol";
            get<TextField>(numbered(stem, symbol) + numbered("x", run)).setNumber(pays.pay(symbol, run));
        }
    }
}

} // namespace zingaroo
