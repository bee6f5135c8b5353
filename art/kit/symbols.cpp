/*
 * Composes the picture of a symbol from layers and finds the figure among them again. A plain
 * symbol has the figure as its only layer; from `wildSymbol` up there is a badge below it and, if
 * wanted, a ribbon above. `figureOf` goes by this order, so the two functions must change
 * together.
 */
#include "art/kit/symbols.h"

#include <array>

namespace zingaroo::art {
namespace {

/// The same in every theme, so that a player who knows one machine can read them all.
Canvas ribbonOf(int symbol) {
    struct Design {
        std::string_view text;
        double size;
        Rgb color;
    };
    constexpr std::array<Design, 3> designs{
        {{"WILD", 19, 0xDC1830}, {"FREE SPINS", 15, 0x1460D8}, {"BONUS", 18, 0x8E1FD0}}};
    // Symbol 7 takes the first design and 9 the last. Any other number makes `at` throw.
    const auto& [text, size, color] = designs.at(static_cast<std::size_t>(symbol - wildSymbol));
    const Rgb edge = darker(color, 0.7);
    const Rect band{16, 86, 98, 21};
    // The bounds are the whole cell, not just the ribbon, so that fitting keeps the ribbon in its
    // place: in a rectangle of 65 by 55 the band runs from 43 to 53.5 down.
    Canvas canvas(symbolCell);
    canvas
        .edgedPath("M6 89H124L119.5 98L124 107H6L10.5 98Z", Paint::down({{0, color}, {1, darker(color, 0.45)}}), edge,
                   1)
        .box(band.grown(1), 6, edge)
        .box(band, 5, Paint::metal(gold))
        .box(band.grown(-1.4), 4,
             Paint::down({{0, lighter(brighter(color, 1.3), 0.25)}, {0.5, color}, {1, darker(color, 0.3)}}))
        .lettering(text, {band.centre().x, band.centre().y + size * 0.35}, size,
                   Paint::down({{0.3, white}, {1, 0xFFEE96}}), edge, 1.3);
    return canvas;
}

} // namespace

Container& addSymbol(const Studio& studio, Container& parent, const Theme& machine, int symbol, const Rect& rect,
                     SymbolRibbon ribbon) {
    Container& picture = addGroup(parent);
    const bool special = symbol >= wildSymbol;
    if (special)
        addPicture(studio, picture, machine.file(numbered("badge", symbol, ".svg")), rect);
    // The figure gets a group whose origin is the middle of `rect`, and is centred on it, so that
    // scaling or turning the group leaves it in place.
    addPicture(studio, addGroup(picture, {}, rect.centre()), machine.file(numbered("symbol", symbol, ".svg")),
               centred({}, rect.width, rect.height));
    if (special && ribbon == SymbolRibbon::Shown)
        addFitted(studio, picture, ribbonOf(symbol), rect);
    return picture;
}

Container& figureOf(const DisplayObject& picture) {
    const auto& layers = dynamic_cast<const Container&>(picture).children();
    // A badge takes index 0 and moves the figure to 1, with or without a ribbon. A picture with no
    // layers, or with something other than a container there, throws.
    return dynamic_cast<Container&>(*layers.at(layers.size() > 1 ? 1 : 0));
}

} // namespace zingaroo::art
