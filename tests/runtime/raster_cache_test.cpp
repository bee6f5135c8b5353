#include "platform/paint/raster_cache.h"

#include <gtest/gtest.h>

#include <array>

namespace zingaroo {
namespace {

using namespace std::chrono_literals;
using platform::Raster;
using platform::RasterCache;

constexpr QSizeF scale(2, 2);
constexpr qsizetype rasterBytes = 1000;

class RasterCacheTest : public testing::Test {
protected:
    /// Keeps a raster of `source` that took `making` to make, as one that was shown.
    void keep(const std::shared_ptr<int>& source, std::chrono::nanoseconds making) {
        Raster raster;
        raster.bytes = rasterBytes;
        cache.keep(key(source), source, 0, std::move(raster), making);
        cache.find(key(source), 0, RasterCache::Use::Shown);
    }

    bool has(const std::shared_ptr<int>& source) {
        return cache.find(key(source), 0, RasterCache::Use::Shown) != nullptr;
    }

    /// Ends a frame in which nothing was shown, with room for `rasters` of those not on show.
    void endFrame(int rasters) { cache.sweep(rasters * rasterBytes); }

    static RasterCache::Key key(const std::shared_ptr<int>& source) { return {source.get(), scale}; }

    RasterCache cache;
    std::array<std::shared_ptr<int>, 4> sources{std::make_shared<int>(), std::make_shared<int>(),
                                                std::make_shared<int>(), std::make_shared<int>()};
};

TEST_F(RasterCacheTest, OfTheArtNotOnShowWhatIsQuickestToMakeAgainGoesFirst) {
    const auto& [slow, quick, middling, fourth] = sources;
    keep(slow, 80ms);
    keep(quick, 1ms);
    keep(middling, 10ms);
    endFrame(3);
    endFrame(2);
    EXPECT_FALSE(has(quick));
    // Found, so shown again in this frame, and not on show in the next.
    EXPECT_TRUE(has(slow));
    EXPECT_TRUE(has(middling));
    endFrame(1);
    endFrame(1);
    EXPECT_FALSE(has(middling));
    EXPECT_TRUE(has(slow));

    // What was made as quickly goes in the order in which it was last seen.
    cache.clear();
    for (const auto& source : sources) {
        keep(source, 5ms);
        endFrame(4);
    }
    endFrame(2);
    EXPECT_FALSE(has(slow));
    EXPECT_FALSE(has(quick));
    EXPECT_TRUE(has(middling));
    EXPECT_TRUE(has(fourth));
}

TEST_F(RasterCacheTest, ArtThatTookLongToMakeGoesInTheEndWhenOthersAreSeenAfterIt) {
    const auto& [slow, quick, middling, fourth] = sources;
    keep(slow, 20ms);
    endFrame(1);
    // Each quick raster dropped to make room raises the mark a little, until it passes what the slow art was worth.
    for (int frame = 0; frame < 10; ++frame) {
        keep(frame % 2 == 0 ? quick : middling, 1ms);
        endFrame(1);
    }
    EXPECT_TRUE(has(slow));
    endFrame(1);
    for (int frame = 0; frame < 100; ++frame) {
        keep(frame % 2 == 0 ? quick : middling, 1ms);
        endFrame(1);
    }
    EXPECT_FALSE(has(slow));
}

} // namespace
} // namespace zingaroo
