#include "platform/paint/raster_cache.h"

#include "platform/paint/parallel.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <limits>
#include <mutex>
#include <optional>
#include <utility>

namespace zingaroo::platform {
namespace {

// Scales closer than one such step differ by less than a pixel across the stage, and share a raster.
constexpr double scaleSteps = 2000;

// Art that goes into a group's raster is kept by itself too only if small: a backdrop would be held twice.
constexpr qsizetype largestPartKept = qsizetype{1} << 19;

// Rasters whose sources went away while they were not on show are let go after at most so many frames.
constexpr std::uint64_t framesBetweenSweeps = 30;

using Clock = std::chrono::steady_clock;

} // namespace

struct RasterCache::Ahead {
    struct Made {
        Key key;
        std::weak_ptr<const void> source;
        std::uint64_t revision;
        Raster raster;
        std::chrono::nanoseconds making;
        Use use;
        std::weak_ptr<const void> pin;
        std::string likeness;
    };

    std::mutex mutex;
    /// Told whenever a raster is done or given up.
    std::condition_variable done;
    std::deque<std::pair<Order, Use>> waiting;
    std::vector<Key> underWay;
    std::vector<Made> made;
    std::size_t threads = 0;
    /// How often the cache has been cleared.
    std::uint64_t clearings = 0;
    bool wanted = true;

    /// Makes what waits, one at a time, until nothing does or it is no longer wanted.
    static void work(const std::shared_ptr<Ahead>& ahead) {
        std::unique_lock lock(ahead->mutex);
        while (ahead->wanted && !ahead->waiting.empty()) {
            auto [order, use] = std::move(ahead->waiting.front());
            ahead->waiting.pop_front();
            ahead->underWay.push_back(order.key);
            const std::uint64_t clearings = ahead->clearings;
            lock.unlock();
            std::optional<Made> made;
            try {
                const auto start = Clock::now();
                Raster raster = order.render();
                made = Made{order.key,
                            std::move(order.source),
                            order.revision,
                            std::move(raster),
                            Clock::now() - start,
                            use,
                            std::move(order.pin),
                            std::move(order.likeness)};
            } catch (...) {
                // The frame that shows it makes it again, and is told why.
            }
            lock.lock();
            std::erase(ahead->underWay, order.key);
            // What was begun before the cache was cleared is for a picture that is gone, perhaps a much larger one.
            if (made && clearings == ahead->clearings)
                ahead->made.push_back(std::move(*made));
            ahead->done.notify_all();
        }
        --ahead->threads;
        ahead->done.notify_all();
    }
};

RasterCache::~RasterCache() {
    if (!ahead_)
        return;
    // What is under way is waited for: it uses fonts and the like, which may be gone soon after.
    std::unique_lock lock(ahead_->mutex);
    ahead_->wanted = false;
    ahead_->waiting.clear();
    ahead_->done.wait(lock, [this] { return ahead_->threads == 0; });
}

RasterCache::Key::Key(const void* of, QSizeF scale, int which)
    : source(of), scaleX(qRound(scale.width() * scaleSteps)), scaleY(qRound(scale.height() * scaleSteps)),
      variant(which) {}

std::shared_ptr<const Raster> RasterCache::find(const Key& key, std::uint64_t revision, Use use, Place* place) {
    const auto found = entries_.find(key);
    // An expired source has left its address to another.
    if (found == entries_.end() || found->second.revision != revision || found->second.source.expired())
        return nullptr;
    Entry& entry = found->second;
    countUse(entry, use);
    if (place)
        place->entry_ = &entry;
    return entry.raster;
}

void RasterCache::findAgain(Place place) {
    countUse(*place.entry_, Use::Shown);
}

void RasterCache::countUse(Entry& entry, Use use) {
    if (entry.lastUsed != frame_) {
        ++usedNow_;
        changed_ = changed_ || entry.lastUsed + 1 != frame_;
    }
    entry.lastUsed = frame_;
    entry.everShown |= use == Use::Shown;
    entry.credit = mark_ + entry.worth;
}

void RasterCache::keep(const Key& key, std::weak_ptr<const void> source, std::uint64_t revision, Raster raster,
                       std::chrono::nanoseconds making) {
    const double worth =
        std::chrono::duration<double>(making).count() / static_cast<double>(std::max<qsizetype>(raster.bytes, 1));
    changed_ = true;
    entries_.insert_or_assign(key, Entry{.source = std::move(source),
                                         .revision = revision,
                                         .raster = std::make_shared<Raster>(std::move(raster)),
                                         .lastUsed = frame_,
                                         .everShown = false,
                                         .worth = worth,
                                         .credit = mark_ + worth});
}

bool RasterCache::holds(const Key& key, std::uint64_t revision) const {
    const auto found = entries_.find(key);
    return found != entries_.end() && found->second.revision == revision && !found->second.source.expired();
}

void RasterCache::swap(const Key& one, const Key& other) {
    auto first = entries_.extract(one);
    auto second = entries_.extract(other);
    if (first) {
        first.key() = other;
        entries_.insert(std::move(first));
    }
    if (second) {
        second.key() = one;
        entries_.insert(std::move(second));
    }
    changed_ = true;
}

void RasterCache::registerLikeness(const Key& key, std::string likeness) {
    if (likeness.empty())
        return;
    const Entry& entry = entries_.at(key);
    alike_.insert_or_assign(std::move(likeness), Alike{entry.raster, entry.worth});
}

bool RasterCache::shareAlike(const Key& key, std::weak_ptr<const void> source, std::uint64_t revision,
                             const std::string& likeness) {
    const auto found = alike_.find(likeness);
    if (found == alike_.end())
        return false;
    std::shared_ptr<const Raster> raster = found->second.raster.lock();
    if (!raster)
        return false;
    changed_ = true;
    const double worth = found->second.worth;
    entries_.insert_or_assign(key, Entry{.source = std::move(source),
                                         .revision = revision,
                                         .raster = std::move(raster),
                                         .lastUsed = frame_,
                                         .everShown = false,
                                         .worth = worth,
                                         .credit = mark_ + worth});
    return true;
}

void RasterCache::order(Order order) {
    if (std::ranges::find(orders_, order.key, &Order::key) == orders_.end())
        orders_.push_back(std::move(order));
}

void RasterCache::fillOrders() {
    collectAhead();
    std::vector<Order> orders = std::exchange(orders_, {});
    std::erase_if(orders, [this](const Order& order) { return holds(order.key, order.revision); });
    std::vector<Key> awaited;
    if (ahead_) {
        const std::scoped_lock lock(ahead_->mutex);
        std::erase_if(orders, [&](const Order& order) {
            if (std::ranges::find(ahead_->underWay, order.key) == ahead_->underWay.end()) {
                // What has not been begun is made now, with the rest.
                std::erase_if(ahead_->waiting, [&](const auto& waiting) { return waiting.first.key == order.key; });
                return false;
            }
            awaited.push_back(order.key);
            return true;
        });
    }
    std::ranges::sort(orders, std::greater(), &Order::pixels);
    std::vector<Raster> rasters(orders.size());
    std::vector<std::chrono::nanoseconds> making(orders.size());
    runInParallel(orders.size(), [&](std::size_t each) {
        const auto start = Clock::now();
        rasters[each] = orders[each].render();
        making[each] = Clock::now() - start;
    });
    for (std::size_t each = 0; each < orders.size(); ++each) {
        keep(orders[each].key, orders[each].source, orders[each].revision, std::move(rasters[each]), making[each]);
        registerLikeness(orders[each].key, std::move(orders[each].likeness));
    }

    if (!awaited.empty()) {
        std::unique_lock lock(ahead_->mutex);
        ahead_->done.wait(lock, [&] {
            return std::ranges::none_of(awaited, [&](const Key& key) {
                return std::ranges::find(ahead_->underWay, key) != ahead_->underWay.end();
            });
        });
    }
    // One that could not be made ahead is ordered again, and made then.
    collectAhead();
}

bool RasterCache::wantsAhead(const Key& key, std::uint64_t revision) const {
    const auto ordered = orderedAhead_.find(key);
    // An expired source has left its address to another.
    return !holds(key, revision) && (ordered == orderedAhead_.end() || ordered->second.expired());
}

bool RasterCache::isAhead(const Key& key) const {
    if (!ahead_)
        return false;
    const std::scoped_lock lock(ahead_->mutex);
    return std::ranges::find(ahead_->underWay, key) != ahead_->underWay.end() ||
           std::ranges::find(ahead_->waiting, key, [](const auto& waiting) { return waiting.first.key; }) !=
               ahead_->waiting.end();
}

void RasterCache::orderAhead(Order order, Use use) {
    if (use == Use::InGroup && order.pixels * sizeof(QRgb) > static_cast<double>(largestPartKept))
        return;
    if (!order.pin.expired()) {
        // Wanted soon: what was made before is kept until then, and what has been let go is made again.
        if (const auto found = entries_.find(order.key); found != entries_.end() && holds(order.key, order.revision)) {
            found->second.pin = order.pin;
            return;
        }
        if (isAhead(order.key))
            return;
    } else if (!wantsAhead(order.key, order.revision)) {
        return;
    }
    // Sources come and go with the machines: those gone are forgotten whenever the map has doubled since.
    if (orderedAhead_.size() >= 2 * orderedAheadLive_) {
        std::erase_if(orderedAhead_, [](const auto& ordered) { return ordered.second.expired(); });
        orderedAheadLive_ = std::max<std::size_t>(orderedAhead_.size(), 64);
    }
    orderedAhead_.insert_or_assign(order.key, order.source);
    if (!ahead_)
        ahead_ = std::make_shared<Ahead>();
    const std::scoped_lock lock(ahead_->mutex);
    ahead_->waiting.emplace_back(std::move(order), use);
    if (ahead_->threads < besideThreads) {
        ++ahead_->threads;
        runBeside([ahead = ahead_] { Ahead::work(ahead); });
    }
}

void RasterCache::finishAhead() {
    if (!ahead_)
        return;
    {
        std::unique_lock lock(ahead_->mutex);
        ahead_->done.wait(lock, [this] { return ahead_->waiting.empty() && ahead_->underWay.empty(); });
    }
    collectAhead();
}

void RasterCache::collectAhead() {
    if (!ahead_)
        return;
    std::vector<Ahead::Made> made;
    {
        const std::scoped_lock lock(ahead_->mutex);
        made = std::exchange(ahead_->made, {});
    }
    for (Ahead::Made& each : made) {
        if (each.source.expired() || holds(each.key, each.revision))
            continue;
        keep(each.key, std::move(each.source), each.revision, std::move(each.raster), each.making);
        Entry& entry = entries_.at(each.key);
        entry.everShown = each.use == Use::Shown;
        entry.pin = std::move(each.pin);
        registerLikeness(each.key, std::move(each.likeness));
    }
}

void RasterCache::sweep(qsizetype spareBytes) {
    collectAhead();
    // A frame that used just what the one before used, and kept nothing, leaves as much unseen: there is nothing to
    // drop unless the room shrank or some sources went away. Going through every raster at each frame of a turning
    // reel would cost more than finding those sources a little later.
    const bool likeTheFrameBefore = !std::exchange(changed_, false) && usedNow_ == usedBefore_;
    usedBefore_ = std::exchange(usedNow_, 0);
    if (likeTheFrameBefore && spareBytes >= sweptSpare_ && frame_ - sweptAt_ < framesBetweenSweeps) {
        ++frame_;
        return;
    }
    sweptAt_ = frame_;
    sweptSpare_ = spareBytes;
    qsizetype unseenBytes = 0;
    // Those dropped are let go beside the frames: the art of a screen that closed can come to hundreds of megabytes.
    std::vector<std::shared_ptr<const Raster>> dropped;
    for (auto keyed = entries_.begin(); keyed != entries_.end();) {
        Entry& entry = keyed->second;
        if (entry.source.expired() || (!entry.everShown && entry.raster->bytes > largestPartKept)) {
            dropped.push_back(std::move(entry.raster));
            keyed = entries_.erase(keyed);
            continue;
        }
        if (entry.lastUsed != frame_ && !entry.pinned())
            unseenBytes += entry.raster->bytes;
        ++keyed;
    }
    while (unseenBytes > spareBytes) {
        const auto cheapest = std::ranges::min_element(entries_, {}, [this](const auto& keyed) {
            const Entry& entry = keyed.second;
            const double credit =
                entry.lastUsed == frame_ || entry.pinned() ? std::numeric_limits<double>::infinity() : entry.credit;
            return std::pair(credit, entry.lastUsed);
        });
        mark_ = std::max(mark_, cheapest->second.credit);
        unseenBytes -= cheapest->second.raster->bytes;
        dropped.push_back(std::move(cheapest->second.raster));
        entries_.erase(cheapest);
    }
    if (!dropped.empty())
        letGoAside(std::move(dropped));
    std::erase_if(alike_, [](const auto& alike) { return alike.second.raster.expired(); });
    ++frame_;
}

void RasterCache::clear() {
    entries_.clear();
    alike_.clear();
    orderedAhead_.clear();
    orders_.clear();
    if (ahead_) {
        const std::scoped_lock lock(ahead_->mutex);
        ahead_->waiting.clear();
        ahead_->made.clear();
        ++ahead_->clearings;
    }
}

} // namespace zingaroo::platform
