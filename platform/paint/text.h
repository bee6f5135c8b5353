#pragma once

#include "platform/paint/raster.h"
#include "runtime/display/text_field.h"

namespace zingaroo::platform {

/// Sets a field's text, shrunk or cut to fit its box, at `scale` pixels per unit.
Raster renderText(const TextField& field, QSizeF scale);

/// Tells apart what a field can show, since its box and style never change. The hash of the text is as good as the
/// text itself for telling apart the few rasters of one field.
std::uint64_t pictureOf(const TextField& field);

/// All that the field's raster depends on but the scale: fields alike in this look alike.
std::string likenessOf(const TextField& field);

/// A field that shows what `field` shows now, caret aside, to be rendered beside the game's thread while the field
/// itself may change or go.
std::shared_ptr<const TextField> copyOf(const TextField& field);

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
