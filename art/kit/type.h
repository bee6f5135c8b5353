#pragma once

#include "art/theme.h"
#include "runtime/display/text_field.h"

namespace zingaroo::art {

/// The theme's darkest colour, for outlines and shadows.
Rgb inkOf(const Theme& theme);

/// A number in a well.
TextStyle readoutStyle(const Theme& theme, double size = 22);
/// The capitals that name a read-out.
TextStyle labelStyle(const Theme& theme, double size = 14);
/// Sentences on a panel; they wrap.
TextStyle bodyStyle(double size = 17, Align align = Align::Centre);
/// A raised title in the theme's display face. Some faces are scripts, so write it in Title Case.
TextStyle headingStyle(const Theme& theme, double size = 30);
/// Heavy white letters with an outline, which can be read on anything.
TextStyle outlinedStyle(double size, Rgb outline);
/// An amount of credits in raised gold.
TextStyle amountStyle(double size);

TextStyle aligned(TextStyle style, Align align);

} // namespace zingaroo::art
