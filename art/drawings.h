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

private:
    template <class Make>
    std::shared_ptr<const Drawing> shared(const std::string& key, Make make);

    std::unordered_map<std::string, std::weak_ptr<const Drawing>> drawings_;
    std::size_t sizeAfterPruning_ = 0;
};

} // namespace zingaroo::art
