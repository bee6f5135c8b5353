#include "platform/paint/raster_cache.h"

#include <algorithm>

namespace zingaroo::platform {
namespace {

// Scales closer than one such step differ by less than a pixel across the stage, and share a raster.
constexpr double scaleSteps = 2000;

} // namespace

RasterCache::Key::Key(const void* of, QSizeF scale, bool effects)
    : source(of), scaleX(qRound(scale.width() * scaleSteps)), scaleY(qRound(scale.height() * scaleSteps)),
      withEffects(effects) {}

std::shared_ptr<const Raster> RasterCache::find(const Key& key, std::uint64_t revision) {
    const auto found = entries_.find(key);
    // An expired source has left its address to another.
    if (found == entries_.end() || found->second.revision != revision || found->second.source.expired())
        return nullptr;
    found->second.lastUsed = frame_;
    return found->second.raster;
}

void RasterCache::keep(const Key& key, std::weak_ptr<const void> source, std::uint64_t revision,
                       std::shared_ptr<const Raster> raster) {
    entries_.insert_or_assign(key, Entry{std::move(source), revision, std::move(raster), frame_});
}

void RasterCache::sweep(qsizetype spareBytes) {
    qsizetype unseenBytes = 0;
    std::erase_if(entries_, [&](const auto& keyed) {
        const Entry& entry = keyed.second;
        if (entry.source.expired())
            return true;
        if (entry.lastUsed != frame_)
            unseenBytes += entry.raster->bytes;
        return false;
    });
    while (unseenBytes > spareBytes) {
        const auto oldest =
            std::ranges::min_element(entries_, {}, [](const auto& keyed) { return keyed.second.lastUsed; });
        unseenBytes -= oldest->second.raster->bytes;
        entries_.erase(oldest);
    }
    ++frame_;
}

} // namespace zingaroo::platform
