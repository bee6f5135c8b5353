#pragma once

#include "platform/paint/raster.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace zingaroo::platform {

/// The rasters made so far, each kept while its source lives and is unchanged, and while there is room for it.
class RasterCache {
    struct Entry;

public:
    /// What a raster shows: a drawing or a display object, at one scale.
    struct Key {
        const void* source;
        int scaleX;
        int scaleY;
        /// Tells apart the rasters of one source.
        int variant;

        Key(const void* of, QSizeF scale, int which = 0);
        bool operator==(const Key&) const = default;
    };

    /// A raster that is wanted.
    struct Order {
        Key key;
        std::weak_ptr<const void> source;
        std::uint64_t revision;
        /// A guess at the work, by which the largest are begun first.
        double pixels;
        /// Runs on another thread, beside the others, while the display tree stands still.
        std::function<Raster()> render;
        /// For art ordered ahead: while this lives, the raster is wanted soon, and kept however little room there is.
        std::weak_ptr<const void> pin = {};
        /// When set, all that it says the art looks like: other art of the same likeness may show this raster.
        std::string likeness = {};
    };

    enum class Use { Shown, InGroup };

    RasterCache() = default;
    RasterCache(const RasterCache&) = delete;
    RasterCache& operator=(const RasterCache&) = delete;
    /// What waits to be made ahead is let go, and what is being made is waited for.
    ~RasterCache();

    /// Where a raster is kept, by which it is found again without a search. It stays good while the raster is used
    /// for showing in every frame, and until the cache is cleared.
    class Place {
        friend class RasterCache;
        Entry* entry_ = nullptr;
    };

    /// Null unless it was made from this revision of the source. Tells where it was found.
    std::shared_ptr<const Raster> find(const Key& key, std::uint64_t revision, Use use, Place* place = nullptr);
    /// Counts as a use for showing, as `find` does, what was found for showing at `place` in the frame before.
    void findAgain(Place place);
    /// Whether `find` would give a raster, without counting that as a use.
    bool holds(const Key& key, std::uint64_t revision) const;
    /// Trades the rasters kept for two keys of one source, such as what a text field shows and what it showed before.
    void swap(const Key& one, const Key& other);
    /// For a raster that is too quickly made to be worth ordering, or that took `making` to make.
    void keep(const Key& key, std::weak_ptr<const void> source, std::uint64_t revision, Raster raster,
              std::chrono::nanoseconds making = {});
    /// Keeps for `key` a raster that was made for other art of the same likeness, if one is still kept anywhere, and
    /// tells whether there was one. A text that the game foresaw in a copy of its box is then not rendered again.
    bool shareAlike(const Key& key, std::weak_ptr<const void> source, std::uint64_t revision,
                    const std::string& likeness);
    /// Does nothing if the same is on order already.
    void order(Order order);
    /// Makes and keeps all that is on order. What is being made ahead is waited for rather than made again.
    void fillOrders();
    /// For art that is not on show and may soon be: its raster is made on a thread beside the painting, once while
    /// its source lives, and kept when done, so that the frame that first shows it need not wait for it. Only for a
    /// source that never changes, since the tree does not stand still meanwhile. Large art that would only go into a
    /// group's raster is left to that group's first frame, since it would not be kept. Art with a pin is made again
    /// if it has been let go since, and is not let go while the pin lives.
    void orderAhead(Order order, Use use);
    /// Whether ordering it ahead would do anything.
    bool wantsAhead(const Key& key, std::uint64_t revision) const;
    /// Waits until all that is on order ahead is made, and keeps it.
    void finishAhead();

    /// Ends a frame. Drops what belongs to sources that are gone (a frame like the one before may leave that to one
    /// of the next thirty), large rasters that only went into a group's, and of those that this frame did not use,
    /// until they take no more than `spareBytes`, the one that is quickest to make again for its size, the longest
    /// unseen first where that is alike. The art of a screen that took long to make is then still there when the
    /// player comes back to it, though many large and simple rasters came between.
    void sweep(qsizetype spareBytes);
    /// Lets go of every raster, such as those of a picture of another size, and of all that is on order. What is
    /// being made ahead meanwhile is not kept.
    void clear();

private:
    struct Entry {
        std::weak_ptr<const void> source;
        std::uint64_t revision = 0;
        std::shared_ptr<const Raster> raster;
        std::uint64_t lastUsed = 0;
        bool everShown = false;
        /// The time it took to make, per byte.
        double worth = 0;
        /// Its worth on top of what the last raster to be dropped had when it was last used. Those unused for long
        /// fall behind, since each that is dropped raises the mark.
        double credit = 0;
        /// While it lives, the raster is kept as though it were shown.
        std::weak_ptr<const void> pin = {};

        bool pinned() const { return !pin.expired(); }
    };
    struct Hash {
        std::size_t operator()(const Key& key) const {
            return std::hash<const void*>()(key.source) * 31 + static_cast<std::size_t>(key.scaleX);
        }
    };

    /// Shared with the threads that make rasters ahead.
    struct Ahead;

    /// Keeps what has been made ahead since the last call.
    void collectAhead();
    /// Lets art of that likeness show the raster kept for `key`.
    void registerLikeness(const Key& key, std::string likeness);
    /// Whether it waits to be made ahead, or is being made.
    bool isAhead(const Key& key) const;
    /// Counts it as used in this frame.
    void countUse(Entry& entry, Use use);

    std::unordered_map<Key, Entry, Hash> entries_;
    /// The rasters that may be shown for any art of a likeness, while some entry keeps them.
    struct Alike {
        std::weak_ptr<const Raster> raster;
        double worth = 0;
    };
    std::unordered_map<std::string, Alike> alike_;
    std::shared_ptr<Ahead> ahead_;
    /// What was ordered ahead, so that nothing is made ahead twice while its source lives.
    std::unordered_map<Key, std::weak_ptr<const void>, Hash> orderedAhead_;
    std::size_t orderedAheadLive_ = 0;
    std::vector<Order> orders_;
    std::uint64_t frame_ = 0;
    /// The frame and the room of the last sweep that went through the rasters, and how many rasters this frame and
    /// the one before used.
    std::uint64_t sweptAt_ = 0;
    qsizetype sweptSpare_ = 0;
    std::size_t usedNow_ = 0;
    std::size_t usedBefore_ = 0;
    /// Whether a raster was kept, or one was used that the frame before did not use.
    bool changed_ = true;
    /// The credit of the last raster dropped for want of room.
    double mark_ = 0;
};

} // namespace zingaroo::platform
