#pragma once

#include "hud/credits.h"
#include "runtime/display/library.h"

namespace zingaroo {

/// What the pay-table page shows. Symbols 5 and 6 pay more here than a machine does until the page has been seen.
inline constexpr PayTable payTablePage = {{{{3, 5, 7}, {3, 5, 8}, {4, 7, 10}, {5, 7, 11}, {6, 9, 17}, {6, 10, 17}}}};

/// The pages that lie over the reels, one to a frame: closed, the pay table, three pages of rules, and the
/// out-of-credits page with its store bar.
class info_page_rules final : public LibraryClip {
public:
    /// Each showing of the pay table writes its values into `pays`.
    info_page_rules(const ArtSource& source, PayTable& pays, std::function<void()> openCoinStore);

    bool isOpen() const { return currentFrame() != 1; }
    void close() { gotoAndStop(1); }
    void showPayTable() { gotoAndStop(2); }
    void showIntroduction() { gotoAndStop(3); }
    void showGameOver(std::string_view message);

private:
    void wireButton(std::string_view name, std::string_view label, std::function<void()> action);
    void writePayValues(PayTable& pays);
};

} // namespace zingaroo
