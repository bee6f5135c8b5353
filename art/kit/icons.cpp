/*
 * Draws the plain signs of the buttons from a table of path data. `addIcon` looks up the icon's
 * entry, paints it once in the edge's colour and once, narrower, in its own, and fits the result
 * into the rectangle.
 */
#include "art/kit/icons.h"

namespace zingaroo::art {
namespace {

/// Paths on a grid of 24 × 24.
struct Sign {
    Icon icon;
    // Either of the two paths may be empty and is then skipped.
    std::string_view filled;
    std::string_view stroked = {};
    double strokeWidth = 4.4;
};

constexpr std::string_view speaker = "M2 9H6L12 4V20L6 15H2Z";

// The gear's inner circle runs against the direction of its rim, which leaves a hole under SVG's
// nonzero fill rule.
constexpr Sign signs[] = {
    {Icon::Plus, {}, "M12 4V20M4 12H20"},
    {Icon::Minus, {}, "M4 12H20"},
    {Icon::Close, {}, "M5.5 5.5L18.5 18.5M18.5 5.5L5.5 18.5"},
    {Icon::Left, {}, "M15 4L7 12L15 20"},
    {Icon::Right, {}, "M9 4L17 12L9 20"},
    {Icon::Play, "M6 3L21 12L6 21Z"},
    {Icon::Home, "M12 2L23 12H20V21H14.5V14.5H9.5V21H4V12H1Z"},
    {Icon::SoundOn, speaker, "M15.5 9Q17.5 12 15.5 15M19 5.5Q24 12 19 18.5", 2.2},
    {Icon::SoundOff, speaker, "M16 9L22 15M22 9L16 15", 2.4},
    {Icon::Gear,
     "M10.0 3.8 10.2 0.6 13.8 0.6 14.0 3.8 16.3 4.8 18.8 2.7 21.3 5.2 19.2 7.7 20.2 10.0 23.4 10.2 23.4 13.8 "
     "20.2 14.0 19.2 16.3 21.3 18.8 18.8 21.3 16.3 19.2 14.0 20.2 13.8 23.4 10.2 23.4 10.0 20.2 7.7 19.2 5.2 21.3 "
     "2.7 18.8 4.8 16.3 3.8 14.0 0.6 13.8 0.6 10.2 3.8 10.0 4.8 7.7 2.7 5.2 5.2 2.7 7.7 4.8Z"
     "M12 7.5A4.5 4.5 0 0 0 12 16.5A4.5 4.5 0 0 0 12 7.5Z"},
    {Icon::Power, {}, "M12 2.5V11.5M6.3 6.5A8.5 8.5 0 1 0 17.7 6.5", 3.2},
    {Icon::Person, "M12 2A5 5 0 0 1 12 12A5 5 0 0 1 12 2ZM3 22C3 11 21 11 21 22Z"},
    {Icon::Eye, "M12 9A3 3 0 0 1 12 15A3 3 0 0 1 12 9Z", "M1.5 12Q12-2 22.5 12Q12 26 1.5 12Z", 2},
    {Icon::Clock, {}, "M12 2.5A9.5 9.5 0 0 1 12 21.5A9.5 9.5 0 0 1 12 2.5M12 7V12.5L15.5 14.5", 2.4},
};

} // namespace

Shape& addIcon(const Studio& studio, Container& parent, Icon icon, const Rect& rect, Rgb color, Rgb edge) {
    // The grid of 24 with a margin of 1.5 all round, as far as the edge reaches.
    Canvas canvas({-1.5, -1.5, 27, 27});
    // Searched by value, as the table's order differs from that of the enum. `Icon::None` has no
    // entry and gives an empty shape.
    if (const auto* sign = std::ranges::find(signs, icon, &Sign::icon); sign != std::end(signs)) {
        // Both parts get their edge before either gets its colour, so no edge cuts across the
        // sign. The reaches of 1.5 and 0.3 leave 1.2 of edge visible; a stroke of 4.4 is drawn 6.8
        // wide, then 4.4.
        for (const auto& [paint, reach] : {std::pair{edge, 1.5}, std::pair{color, 0.3}}) {
            if (!sign->filled.empty())
                canvas.edgedPath(sign->filled, paint, paint, reach);
            if (!sign->stroked.empty())
                canvas.stroke(sign->stroked, paint, sign->strokeWidth + 2 * reach - 0.6);
        }
    }
    return addFitted(studio, parent, canvas, rect);
}

} // namespace zingaroo::art
