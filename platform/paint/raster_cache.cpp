#include "platform/paint/raster_cache.h"

#include "platform/paint/parallel.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace zingaroo::platform {
namespace {

// Scales closer than one such step differ by less than a pixel across the stage, and share a raster.
constexpr double scaleSteps = 2000;

// Art that goes into a group's raster is kept by itself too only if small: a backdrop would be held twice.
constexpr qsizetype largestPartKept = qsizetype{1} << 19;

} // namespace

RasterCache::Key::Key(const void* of, QSizeF scale, int which)
    : source(of), scaleX(qRound(scale.width() * scaleSteps)), scaleY(qRound(scale.height() * scaleSteps)),
      variant(which) {}

std::shared_ptr<const Raster> RasterCache::find(const Key& key, std::uint64_t revision, Use use) {
    const auto found = entries_.find(key);
    // An expired source has left its address to another.
    if (found == entries_.end() || found->second.revision != revision || found->second.source.expired())
        return nullptr;
    Entry& entry = found->second;
    entry.lastUsed = frame_;
    entry.everShown |= use == Use::Shown;
    entry.credit = mark_ + entry.worth;
    return entry.raster;
}

void RasterCache::keep(const Key& key, std::weak_ptr<const void> source, std::uint64_t revision, Raster raster,
                       std::chrono::nanoseconds making) {
    const double worth =
        std::chrono::duration<double>(making).count() / static_cast<double>(std::max<qsizetype>(raster.bytes, 1));
    entries_.insert_or_assign(key, Entry{.source = std::move(source),
                                         .revision = revision,
                                         .raster = std::make_shared<Raster>(std::move(raster)),
                                         .lastUsed = frame_,
                                         .everShown = false,
                                         .worth = worth,
                                         .credit = mark_ + worth});
}

void RasterCache::order(Order order) {
    if (std::ranges::find(orders_, order.key, &Order::key) == orders_.end())
        orders_.push_back(std::move(order));
}

void RasterCache::fillOrders() {
    std::vector<Order> orders = std::exchange(orders_, {});
    std::ranges::sort(orders, std::greater(), &Order::pixels);
    std::vector<Raster> rasters(orders.size());
    std::vector<std::chrono::nanoseconds> making(orders.size());
    runInParallel(orders.size(), [&](std::size_t each) {
        const auto start = std::chrono::steady_clock::now();
        rasters[each] = orders[each].render();
        making[each] = std::chrono::steady_clock::now() - start;
    });
    for (std::size_t each = 0; each < orders.size(); ++each)
        keep(orders[each].key, orders[each].source, orders[each].revision, std::move(rasters[each]), making[each]);
}

void RasterCache::sweep(qsizetype spareBytes) {
    qsizetype unseenBytes = 0;
    std::erase_if(entries_, [&](const auto& keyed) {
        const Entry& entry = keyed.second;
        if (entry.source.expired() || (!entry.everShown && entry.raster->bytes > largestPartKept))
            return true;
        if (entry.lastUsed != frame_)
            unseenBytes += entry.raster->bytes;
        return false;
    });
    while (unseenBytes > spareBytes) {
        const auto cheapest = std::ranges::min_element(entries_, {}, [this](const auto& keyed) {
            const Entry& entry = keyed.second;
            const double credit = entry.lastUsed == frame_ ? std::numeric_limits<double>::infinity() : entry.credit;
            return std::pair(credit, entry.lastUsed);
        });
        mark_ = std::max(mark_, cheapest->second.credit);
        unseenBytes -= cheapest->second.raster->bytes;
        entries_.erase(cheapest);
    }
    ++frame_;
}

} // namespace zingaroo::platform
