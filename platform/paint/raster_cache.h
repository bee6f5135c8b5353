#pragma once

#include "platform/paint/raster.h"

#include <memory>
#include <unordered_map>

namespace zingaroo::platform {

/// The rasters made so far, each kept while its source lives and is unchanged, and while there is room for it.
class RasterCache {
public:
    /// What a raster shows: a drawing or a display object, at one scale.
    struct Key {
        const void* source;
        int scaleX;
        int scaleY;
        bool withEffects;

        Key(const void* of, QSizeF scale, bool effects = false);
        bool operator==(const Key&) const = default;
    };

    /// Null unless it was made from this revision of the source.
    std::shared_ptr<const Raster> find(const Key& key, std::uint64_t revision);
    void keep(const Key& key, std::weak_ptr<const void> source, std::uint64_t revision,
              std::shared_ptr<const Raster> raster);

    /// Ends a frame. Drops what belongs to sources that are gone, and the longest unseen of the rasters that this
    /// frame did not use until those take no more than `spareBytes`.
    void sweep(qsizetype spareBytes);
    void clear() { entries_.clear(); }

private:
    struct Entry {
        std::weak_ptr<const void> source;
        std::uint64_t revision = 0;
        std::shared_ptr<const Raster> raster;
        std::uint64_t lastUsed = 0;
    };
    struct Hash {
        std::size_t operator()(const Key& key) const {
            return std::hash<const void*>()(key.source) * 31 + static_cast<std::size_t>(key.scaleX);
        }
    };

    std::unordered_map<Key, Entry, Hash> entries_;
    std::uint64_t frame_ = 0;
};

} // namespace zingaroo::platform
