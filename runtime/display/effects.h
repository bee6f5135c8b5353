#pragma once

#include "runtime/geometry.h"

#include <optional>
#include <variant>

namespace zingaroo {

/// Recolours an object and all that it holds.
struct ColorTransform {
    /// When set, a solid tint: the object shows in this flat colour, with the transparency of its art.
    std::optional<Rgb> color;

    bool operator==(const ColorTransform&) const = default;
};

/// A box blur. Its sizes are in the units of the filtered object.
struct Blur {
    double x = 0;
    double y = 0;
    int passes = 1;
};

/// A blurred halo beneath the object.
struct GlowFilter {
    Rgb color = 0;
    double alpha = 1;
    Blur blur = {};
    double strength = 1;
};

/// Light and shade along the inside of the object's edges.
struct BevelFilter {
    double distance = 0;
    double angleDegrees = 45; ///< The way the light falls: at 45 the upper left edges are lit.
    Rgb highlightColor = 0xFFFFFF;
    double highlightAlpha = 1;
    Rgb shadowColor = 0;
    double shadowAlpha = 1;
    Blur blur = {};
    double strength = 1;
};

using Filter = std::variant<GlowFilter, BevelFilter>;

} // namespace zingaroo
