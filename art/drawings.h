#pragma once

#include "runtime/display/shape.h"

#include <unordered_map>

namespace zingaroo::art {

/// Hands out one Drawing per distinct piece of art for as long as anything shows it, so it is rasterised only once.
class Drawings {
public:
    /// An SVG file below art/, whose bounds are its viewBox.
    std::shared_ptr<const Drawing> file(const std::string& path);

    /// SVG elements made by code, in the coordinates of `bounds`.
    std::shared_ptr<const Drawing> elements(const Rect& bounds, std::string_view svg, double strokeOverhang = 0);

    /// What `make` gives, made only while nothing shows the drawing of that recipe, which names all that the drawing
    /// depends on. Art that many controls share, made anew for each, need not then be written out each time.
    template <class Make>
    std::shared_ptr<const Drawing> ofRecipe(const std::string& recipe, Make make) {
        return recipes_.shared(recipe, make);
    }

private:
    /// Drawings by a key, while anything shows them.
    class Known {
    public:
        template <class Make>
        std::shared_ptr<const Drawing> shared(const std::string& key, Make make) {
            // Those that nothing shows any more are forgotten whenever the map has doubled since.
            if (drawings_.size() > 2 * sizeAfterPruning_) {
                std::erase_if(drawings_, [](const auto& entry) { return entry.second.expired(); });
                sizeAfterPruning_ = drawings_.size();
            }
            if (const auto found = drawings_.find(key); found != drawings_.end()) {
                if (auto drawing = found->second.lock())
                    return drawing;
            }
            // Made before it is kept, since making it may look up others.
            std::shared_ptr<const Drawing> drawing = make();
            drawings_.insert_or_assign(key, drawing);
            return drawing;
        }

    private:
        std::unordered_map<std::string, std::weak_ptr<const Drawing>> drawings_;
        std::size_t sizeAfterPruning_ = 0;
    };

    Known files_;
    Known elements_;
    Known recipes_;
};

} // namespace zingaroo::art
