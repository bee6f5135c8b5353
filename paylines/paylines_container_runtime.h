#pragma once

#include "paylines/paylinemarker.h"
#include "paylines/win_record.h"

namespace zingaroo {

/// The layer over the reels: the drawings of the 25 lines, their markers, and a highlighter for each reel's
/// winning cell. It gives the lines their raised look; all else is done to it from outside.
class paylines_container_runtime final : public LibraryClip {
public:
    using LineColors = std::array<Rgb, maxPaylinesValue>;

    /// Line 1 has a second marker, under this number.
    static constexpr int secondMarkerOfLine1 = maxPaylinesValue + 1;

    /// Without `plines3d` the lines stay flat.
    paylines_container_runtime(const ArtSource& source, const LineColors& colors, bool plines3d);

    Container& pline(int line) const { return *lines_.at(line - 1); }
    paylinemarker& box(int number) const { return *markers_.at(number - 1); }
    /// The highlighter of reel 1 to 5, with the labels "a", "b", "c" and "z".
    Clip& ws(int reel) const { return *highlighters_.at(reel - 1); }

    /// Hides every line and the highlighters. The markers stay as they are.
    void plinesoff();

    /// The five highlighters as a group.
    DisplayObject& plineblinkers;

private:
    void removedFromDisplay() override;

    static void blurMC(Container& line, Rgb color);
    static void cleanUpMC(Container& line);

    std::array<Container*, maxPaylinesValue> lines_{};
    std::array<paylinemarker*, secondMarkerOfLine1> markers_{};
    std::array<Clip*, 5> highlighters_{};
};

} // namespace zingaroo
