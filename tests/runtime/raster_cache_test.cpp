#include "platform/paint/raster_cache.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace zingaroo {
namespace {

using namespace std::chrono_literals;
using platform::Raster;
using platform::RasterCache;

constexpr QSizeF scale(2, 2);
constexpr qsizetype rasterBytes = 1000;

class RasterCacheTest : public testing::Test {
protected:
    static Raster someRaster(qsizetype bytes = rasterBytes) {
        Raster raster;
        raster.bytes = bytes;
        return raster;
    }

    /// Keeps a raster of `source` that took `making` to make, as one that was shown.
    void keep(const std::shared_ptr<int>& source, std::chrono::nanoseconds making, qsizetype bytes = rasterBytes) {
        cache.keep(key(source), source, 0, someRaster(bytes), making);
        cache.find(key(source), 0, RasterCache::Use::Shown);
    }

    bool has(const std::shared_ptr<int>& source) {
        return cache.find(key(source), 0, RasterCache::Use::Shown) != nullptr;
    }

    /// Ends a frame in which nothing was shown, with room for `rasters` of those not on show.
    void endFrame(int rasters) { cache.sweep(rasters * rasterBytes); }

    static RasterCache::Key key(const std::shared_ptr<int>& source) { return {source.get(), scale}; }

    /// An order whose making counts itself in `made`, and waits while the gate is shut.
    RasterCache::Order orderOf(const std::shared_ptr<int>& source) {
        return {key(source), source, 0, 0, [this, source] {
                    std::unique_lock lock(mutex_);
                    ++begun_;
                    opened_.wait(lock, [this] { return open_; });
                    ++made[source.get()];
                    return someRaster();
                }};
    }

    void openGate() {
        const std::scoped_lock lock(mutex_);
        open_ = true;
        opened_.notify_all();
    }

    /// Waits until so many makings have begun.
    void awaitBegun(int count) {
        while (begun() < count)
            std::this_thread::yield();
    }

    int begun() {
        const std::scoped_lock lock(mutex_);
        return begun_;
    }

    std::size_t madeCount() {
        const std::scoped_lock lock(mutex_);
        return made.size();
    }

    std::map<const void*, int> made;

    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
    int begun_ = 0;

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

TEST_F(RasterCacheTest, AFrameThatShowsOtherArtThanTheFrameBeforeIsSweptThoughItKeepsNothing) {
    const auto& [large, small, third, fourth] = sources;
    keep(large, 10ms, 3 * rasterBytes);
    keep(small, 10ms);
    endFrame(2);
    EXPECT_TRUE(has(large));
    endFrame(2);
    // As many shown as in the frame before, but what is left unseen is now larger than the room for it.
    EXPECT_TRUE(has(small));
    endFrame(2);
    EXPECT_FALSE(has(large));
    EXPECT_TRUE(has(small));
}

TEST_F(RasterCacheTest, ArtOrderedAheadIsMadeOnceBesideThePaintingAndWaitedForWhenWanted) {
    const auto& [first, second, third, fourth] = sources;
    for (const auto& source : sources)
        cache.orderAhead(orderOf(source), RasterCache::Use::Shown);
    // Two threads make rasters ahead, so two have begun and two wait.
    awaitBegun(2);
    cache.orderAhead(orderOf(first), RasterCache::Use::Shown);
    for (const auto& source : {first, fourth})
        cache.order(orderOf(source));
    std::thread painting([this] { cache.fillOrders(); });
    awaitBegun(3);
    openGate();
    painting.join();
    // The frame waited for the first and made the fourth itself.
    EXPECT_TRUE(has(first));
    EXPECT_TRUE(has(fourth));

    cache.finishAhead();
    for (const auto& source : sources) {
        EXPECT_TRUE(has(source));
        EXPECT_EQ(made[source.get()], 1);
    }
    // Nor is any made ahead again while its source lives.
    cache.clear();
    cache.orderAhead(orderOf(first), RasterCache::Use::Shown);
    cache.finishAhead();
    EXPECT_EQ(made[first.get()], 2);
    cache.orderAhead(orderOf(first), RasterCache::Use::Shown);
    cache.finishAhead();
    EXPECT_EQ(made[first.get()], 2);
}

TEST_F(RasterCacheTest, WhatIsMadeAheadWhileTheCacheIsClearedIsNotKept) {
    const auto& [first, second, third, fourth] = sources;
    for (const auto& source : sources)
        cache.orderAhead(orderOf(source), RasterCache::Use::Shown);
    awaitBegun(2);
    // As for a picture of another size: what was under way is for the size before.
    cache.clear();
    cache.order(orderOf(first));
    cache.clear();
    openGate();
    cache.finishAhead();
    cache.fillOrders();
    EXPECT_EQ(madeCount(), 2);
    for (const auto& source : sources)
        EXPECT_FALSE(has(source));
}

TEST_F(RasterCacheTest, ArtWantedSoonIsMadeAgainIfLetGoAndKeptWithoutRoomWhileItsPinLives) {
    const auto& [first, second, third, fourth] = sources;
    openGate();
    // Each such frame keeps something, so that it is swept, and leaves no room for art not on show.
    const auto frameWithoutRoom = [this, &fourth] {
        cache.keep(key(fourth), fourth, 0, someRaster(), 1ms);
        cache.sweep(0);
    };
    cache.orderAhead(orderOf(first), RasterCache::Use::Shown);
    cache.finishAhead();
    keep(second, 1ms);
    frameWithoutRoom();
    frameWithoutRoom();
    ASSERT_FALSE(cache.holds(key(first), 0));
    ASSERT_FALSE(cache.holds(key(second), 0));

    auto pin = std::make_shared<int>();
    for (const auto& source : {first, second, third}) {
        RasterCache::Order order = orderOf(source);
        order.pin = pin;
        cache.orderAhead(std::move(order), RasterCache::Use::Shown);
    }
    cache.finishAhead();
    for (int frame = 0; frame < 3; ++frame)
        frameWithoutRoom();
    for (const auto& source : {first, second, third})
        EXPECT_TRUE(cache.holds(key(source), 0));
    EXPECT_EQ(made[first.get()], 2);

    pin.reset();
    frameWithoutRoom();
    frameWithoutRoom();
    for (const auto& source : {first, second, third})
        EXPECT_FALSE(cache.holds(key(source), 0));
}

TEST_F(RasterCacheTest, WhatWaitsToBeMadeAheadIsLetGoWithTheCacheAndWhatIsUnderWayIsWaitedFor) {
    std::optional<RasterCache> leaving(std::in_place);
    for (const auto& source : sources)
        leaving->orderAhead(orderOf(source), RasterCache::Use::Shown);
    awaitBegun(2);
    // Long after the cache has begun to end.
    std::thread opener([this] {
        std::this_thread::sleep_for(300ms);
        openGate();
    });
    leaving.reset();
    EXPECT_EQ(madeCount(), 2);
    opener.join();
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(begun(), 2);
}

} // namespace
} // namespace zingaroo
