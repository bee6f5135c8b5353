#pragma once

#include "art/kit/color.h"

#include <string>
#include <string_view>
#include <vector>

namespace zingaroo::art {

/// A number as SVG writes it, whatever the locale.
std::string svgValue(double number);
inline std::string svgValue(int number) {
    return std::to_string(number);
}
/// "#RRGGBB".
std::string svgValue(Rgb color);
/// "x y".
std::string svgValue(Point point);
inline std::string svgValue(std::string_view text) {
    return std::string(text);
}

std::string substitute(std::string_view pattern, const std::vector<std::string>& values);

/// `pattern` with each "{}" replaced by the next value. Only a value of type `Rgb` is written as a colour.
template <class... Values>
std::string svgFormat(std::string_view pattern, const Values&... values) {
    return substitute(pattern, {svgValue(values)...});
}

/// The path of a star whose first point is upward.
std::string starPath(Point centre, int points, double outerRadius, double innerRadius);

/// A flat colour, or a gradient across the bounds of the shape that it paints.
struct Paint {
    enum class Kind { Flat, Down, Across, Radial };

    struct Stop {
        double at = 0; ///< From 0 to 1.
        Rgb color = 0;
        double opacity = 1;
    };

    Paint(Rgb color, double opacity = 1) : stops{{0, color, opacity}} {}

    static Paint down(std::vector<Stop> stops) { return {Kind::Down, std::move(stops)}; }
    static Paint across(std::vector<Stop> stops) { return {Kind::Across, std::move(stops)}; }
    static Paint radial(std::vector<Stop> stops) { return {Kind::Radial, std::move(stops)}; }
    /// A light that fades from its middle to nothing.
    static Paint glow(Rgb color, double opacity);
    /// Polished metal of that colour, lit from above.
    static Paint metal(Rgb color);

    Kind kind = Kind::Flat;
    std::vector<Stop> stops;

private:
    Paint(Kind gradient, std::vector<Stop> colors) : kind(gradient), stops(std::move(colors)) {}
};

/// Gathers the SVG elements of one drawing, from the bottom up. `addShape` puts it on the display.
class Canvas {
public:
    /// Nothing outside `bounds` is drawn.
    explicit Canvas(const Rect& bounds) : bounds_(bounds) {}

    const Rect& bounds() const { return bounds_; }
    const std::string& elements() const { return elements_; }

    /// A radius beyond half the shorter side gives a pill.
    Canvas& box(const Rect& rect, double radius, const Paint& paint);
    Canvas& boxOutline(const Rect& rect, double radius, const Paint& paint, double width);
    Canvas& ellipse(const Rect& rect, const Paint& paint);
    Canvas& circle(Point centre, double radius, const Paint& paint);
    Canvas& path(std::string_view data, const Paint& paint);
    /// With round caps and joins.
    Canvas& stroke(std::string_view data, const Paint& paint, double width);
    /// A filled path with an edge that reaches `edgeWidth` beyond it.
    Canvas& edgedPath(std::string_view data, const Paint& paint, const Paint& edge, double edgeWidth);
    /// A blurred box, as a shadow or a halo: `opacity` within `rect`, fading to nothing `spread` outside it.
    Canvas& softBox(const Rect& rect, double radius, double spread, Rgb color, double opacity);
    /// Heavy capitals that scale with the drawing, centred on `baseline`, with an edge that reaches beyond them.
    Canvas& lettering(std::string_view text, Point baseline, double size, const Paint& paint, Rgb edge,
                      double edgeWidth);
    /// A four-pointed glint.
    Canvas& sparkle(Point centre, double radius, const Paint& paint = white);
    /// Beams that fan out from the middle of `rect` and fade toward the ellipse within it.
    Canvas& rays(const Rect& rect, int count, Rgb color, double opacity);
    /// Any other SVG.
    Canvas& raw(std::string_view svg);

private:
    /// The attributes that set `property` (fill or stroke); a gradient is defined on the way.
    std::string painted(std::string_view property, const Paint& paint);
    std::string stroked(const Paint& paint, double width);

    Rect bounds_;
    std::string elements_;
    int gradients_ = 0;
};

} // namespace zingaroo::art
