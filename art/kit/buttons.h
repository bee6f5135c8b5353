#pragma once

#include "art/kit/icons.h"
#include "runtime/display/button.h"

namespace zingaroo::art {

enum class ButtonKind {
    Ordinary, ///< In the theme's button colour.
    Gold,     ///< Credits and prizes.
    Primary,  ///< Green: the choice that a screen suggests.
    Spin,     ///< In the theme's most vivid colour, with a halo.
    Alert,    ///< Red: closing, and offers that run out.
};

struct ButtonDesign {
    ButtonKind kind = ButtonKind::Ordinary;
    /// Shown in the text field `labelTitle`, which a button without a caption lacks. It may hold a line feed.
    std::string caption = {};
    /// In the middle, or to the left of a caption.
    Icon icon = Icon::None;
    double captionSize = 0; ///< 0: to suit the button's height.
    double radius = 1000;   ///< As it stands, a pill, which in a square is round.
    double hitMargin = 0;   ///< How far beyond its rectangle it takes touches.
};

/// A glossy button with a pressed and a disabled look. Its origin is the top left of `rect`.
Button& addButton(const Studio& studio, Container& parent, std::string name, const Rect& rect,
                  const ButtonDesign& design);

/// What lies on a button of `addButton`, and sinks and dims with it. More may be added, in the button's coordinates.
Container& faceOf(Button& button);

/// The lettering of that kind of button, for texts that lie over one.
TextStyle captionStyle(const Theme& theme, ButtonKind kind, double size);

/// The round close button on the top right corner of a dialog's frame; it reaches 14 beyond `dialog`.
Button& addCloseButton(const Studio& studio, Container& parent, std::string name, const Rect& dialog);

} // namespace zingaroo::art
