/*
 * Derives the text styles of the kit from a theme's colours and a size. Each function returns a
 * fresh value and leaves unnamed fields at the defaults of `TextStyle`. Outlines and depth grow
 * with the size, so letters keep their look when scaled.
 */
#include "art/kit/type.h"

#include "art/kit/color.h"

namespace zingaroo::art {
namespace {

/// A face that has no bold would be smeared into one.
int displayWeightOf(const Theme& theme) {
    return theme.displayFont == "Leckerli One" || theme.displayFont == "Kaushan Script" ? 400 : 700;
}

} // namespace

Rgb inkOf(const Theme& theme) {
    return darker(theme.panel, 0.55);
}

TextStyle readoutStyle(const Theme& theme, double size) {
    return {.weight = 900, .size = size, .color = lighter(theme.accent, 0.65), .lowerColor = theme.accent};
}

TextStyle labelStyle(const Theme& theme, double size) {
    return {.weight = 900, .size = size, .color = lighter(theme.trim, 0.35)};
}

TextStyle bodyStyle(double size, Align align) {
    return {.size = size, .align = align, .wrap = true};
}

// The fixed part of the outline keeps small titles legible: size 22 gets an outline of 2, size 44
// one of 3. The depth has no such part.
TextStyle headingStyle(const Theme& theme, double size) {
    return {.font = theme.displayFont,
            .weight = displayWeightOf(theme),
            .size = size,
            .lowerColor = theme.accent,
            .outlineWidth = 1 + size / 22,
            .outlineColor = inkOf(theme),
            .depth = size / 14};
}

TextStyle outlinedStyle(double size, Rgb outline) {
    return {.weight = 900, .size = size, .outlineWidth = 0.7 + size / 24, .outlineColor = outline, .depth = size / 18};
}

TextStyle amountStyle(double size) {
    // Takes weight, outline and depth from `outlinedStyle`, so changes there reach amounts too;
    // only the two letter colours are replaced.
    TextStyle style = outlinedStyle(size, goldInk);
    style.color = paleGold;
    style.lowerColor = mixed(gold, deepGold, 0.2);
    return style;
}

TextStyle aligned(TextStyle style, Align align) {
    style.align = align;
    return style;
}

} // namespace zingaroo::art
