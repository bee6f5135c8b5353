#pragma once

#include "platform/paint/raster.h"
#include "runtime/display/text_field.h"

namespace zingaroo::platform {

/// Sets a field's text, shrunk or cut to fit its box, at `scale` pixels per unit.
Raster renderText(const TextField& field, QSizeF scale);

/// A large number, which may count up in every frame. It is put together from digits that are rendered only once.
struct Numeral {
    struct Digit {
        char character;
        /// In whole pixels from the field's left edge.
        int left;
    };

    /// Of the font, once shrunk to fit.
    double size = 0;
    std::vector<Digit> digits;
};

/// Empty unless the field shows such a number.
std::optional<Numeral> numeralOf(const TextField& field, QSizeF scale);

/// The faces of all digits lie above the reliefs of all: their outlines and their depth.
enum class Lettering { Relief, Face, Both };

/// One digit of a numeral of that size, as it would stand at the field's left edge.
Raster renderDigit(const TextField& field, char digit, double size, Lettering lettering, QSizeF scale);

} // namespace zingaroo::platform
