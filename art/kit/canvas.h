#pragma once

#include "art/kit/color.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zingaroo::art {

/// Appends a number as SVG writes it, whatever the locale.
void appendSvg(std::string& text, double number);
void appendSvg(std::string& text, int number);
/// "#RRGGBB".
void appendSvg(std::string& text, Rgb color);
/// "x y".
void appendSvg(std::string& text, Point point);
inline void appendSvg(std::string& text, std::string_view value) {
    text += value;
}

template <class Value>
std::string svgValue(const Value& value) {
    std::string text;
    appendSvg(text, value);
    return text;
}

/// Appends `pattern` up to its next "{}", and takes both off it; with no "{}" left, appends nothing and says so.
bool appendUpToGap(std::string& text, std::string_view& pattern);

/// Appends `pattern` with each "{}" replaced by the next value. Only a value of type `Rgb` is written as a colour.
/// Art is made of a great many of these, so nothing is made on the way but the text itself.
template <class... Values>
void svgAppend(std::string& text, std::string_view pattern, const Values&... values) {
    bool gaps = true;
    ((gaps = gaps && appendUpToGap(text, pattern), gaps ? appendSvg(text, values) : void()), ...);
    text += pattern;
}

/// `pattern` with each "{}" replaced by the next value, as `svgAppend` writes them.
template <class... Values>
std::string svgFormat(std::string_view pattern, const Values&... values) {
    std::string text;
    svgAppend(text, pattern, values...);
    return text;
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

/// Gathers what one drawing shows, from the bottom up. `addShape` puts it on the display.
///
/// A canvas notes each shape briefly and exactly, and writes its SVG only when asked: most of what the art draws has
/// been drawn before, and is found again by its record, which is far quicker to make than the SVG.
class Canvas {
public:
    /// Nothing outside `bounds` is drawn.
    explicit Canvas(const Rect& bounds) : bounds_(bounds) {}

    const Rect& bounds() const { return bounds_; }
    /// What it shows, as SVG elements.
    std::string elements() const;
    /// What it shows, in no particular language: canvases of the same bounds and record show the same.
    const std::string& record() const { return record_; }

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
    struct Box {
        Rect rect;
        double radius;
        Paint paint;
    };
    struct BoxOutline {
        Rect rect;
        double radius;
        Paint paint;
        double width;
    };
    struct Ellipse {
        Rect rect;
        Paint paint;
    };
    struct Path {
        std::string data;
        Paint paint;
    };
    struct Stroke {
        std::string data;
        Paint paint;
        double width;
    };
    struct Lettering {
        std::string text;
        Point baseline;
        double size;
        Paint paint;
        Rgb edge;
        double edgeWidth;
    };
    struct Sparkle {
        Point centre;
        double radius;
        Paint paint;
    };
    struct Rays {
        Rect rect;
        int count;
        Rgb color;
        double opacity;
    };
    struct Raw {
        std::string svg;
    };
    using Element = std::variant<Box, BoxOutline, Ellipse, Path, Stroke, Lettering, Sparkle, Rays, Raw>;
    /// Writes elements as SVG.
    class Writer;

    /// Notes the element in the record, by its kind and its values in order.
    template <class... Values>
    Canvas& add(Element element, const Values&... values);

    Rect bounds_;
    std::vector<Element> elements_;
    std::string record_;
};

} // namespace zingaroo::art
