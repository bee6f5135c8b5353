#pragma once

#include "art/kit/buttons.h"

// What dialogs and stores present their offers with.

namespace zingaroo::art {

/// The illustration shared/`picture`.svg, fitted into `rect`. It takes no touches.
Shape& addIllustration(const Studio& studio, Container& parent, std::string_view picture, const Rect& rect);

/// A glow with beams that fills `rect`, to lie behind a prize. It takes no touches.
Shape& addSpotlight(const Studio& studio, Container& parent, const Rect& rect, Rgb color = gold);

/// A tile that is pressed as a whole. Its origin is the top left of `rect`; its content goes on `faceOf` it.
Button& addCard(const Studio& studio, Container& parent, std::string name, const Rect& rect);

/// A ring of gold around the button at `tab`, with a pointer to what lies below. It takes no touches.
Shape& addTabMark(const Studio& studio, Container& parent, const Rect& tab);

/// The places in a dialog that has a picture on the left, words on the right and buttons along its foot.
struct MessageLayout {
    Rect frame;

    constexpr Rect content() const { return {frame.x + 20, frame.y + 36, frame.width - 40, frame.height - 116}; }
    constexpr Rect picture() const { return columnOf(content(), 0, 2, 44); }
    constexpr Rect words() const { return moved(columnOf(content(), 1, 2, -20), -4, 0); }
    Rect foot() const { return {frame.x + 24, frame.bottom() - 74, frame.width - 48, 54}; }
    /// For a dialog with a single button.
    Rect button() const { return centred(foot().centre(), 200, foot().height); }
};

/// The frame of such a dialog, with the illustration in a spotlight.
void addMessageFrame(const Studio& studio, Container& parent, const MessageLayout& layout, std::string title,
                     std::string_view picture);

} // namespace zingaroo::art
