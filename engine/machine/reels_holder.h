#pragma once

#include "paylines/paylines_container_runtime.h"
#include "reels/reelmc.h"

namespace zingaroo {

/// The five reels in their frame, and the payline layer over them.
class reels_holder final : public LibraryClip {
public:
    reels_holder(const ArtSource& source, ReelHost& host, Random& random, bool plines3d);

    /// Reel 1 to 5.
    reelmc& reel(int number) const { return *reels_.at(number - 1); }

    paylines_container_runtime& paylines_container = get<paylines_container_runtime>("paylines_container");

private:
    std::array<reelmc*, totalreels> reels_{};
};

} // namespace zingaroo
