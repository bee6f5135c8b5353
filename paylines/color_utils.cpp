/*
 * Lightens or darkens a colour by converting it to hue, lightness and saturation, moving the
 * lightness, and converting back. The fractions stay doubles until the channels are packed again.
 */
#include "paylines/color_utils.h"

namespace zingaroo {

Hls ColorUtils::RGBtoHLS(Rgb color) {
    const double red = (color >> 16 & 255) / 255.0;
    const double green = (color >> 8 & 255) / 255.0;
    const double blue = (color & 255) / 255.0;
    const double max = std::max({red, green, blue});
    const double min = std::min({red, green, blue});
    const double l = (max + min) / 2;
    // A grey has no spread, and the divisions below would be by zero; hue and saturation stay 0.
    if (max == min)
        return {.l = l};

    const double spread = max - min;
    const double s = l < 0.5 ? spread / (max + min) : spread / ((2 - max) - min);
    const double sixths = red == max     ? (green - blue) / spread
                          : green == max ? 2 + (blue - red) / spread
                                         : 4 + (red - green) / spread;
    const double h = sixths / 6;
    // Hue is negative when red is the largest and blue exceeds green: 0xFF0080 gives about -0.08,
    // which wraps to 0.92.
    return {h < 0 ? h + 1 : h, l, s};
}

Rgb ColorUtils::HLStoRGB(double h, double l, double s) {
    const double m2 = l <= 0.5 ? l * (1 + s) : (l + s) - (l * s);
    const double m1 = (2 * l) - m2;
    const auto channel = [&](double hue) { return static_cast<Rgb>((s == 0 ? l : HuetoRGB(m1, m2, hue)) * 255); };
    return channel(h + 1.0 / 3) << 16 | channel(h) << 8 | channel(h - 1.0 / 3);
}

// The callers' shifts by a third can leave the range 0 to 1 by less than one turn, so one
// correction is enough.
double ColorUtils::HuetoRGB(double m1, double m2, double h) {
    if (h < 0)
        h += 1;
    if (h > 1)
        h -= 1;
    if (6 * h < 1)
        return m1 + ((m2 - m1) * h) * 6;
    if (2 * h < 1)
        return m2;
    if (3 * h < 2)
        return m1 + ((m2 - m1) * (2.0 / 3 - h)) * 6;
    return m1;
}

Rgb translateColor(Rgb color, Shade mode) {
    const auto [h, l, s] = ColorUtils::RGBtoHLS(color);
    // Clamped, so white made lighter stays white. Pure red made darker goes from lightness 0.5 to
    // 0.3, and its red channel from 255 to about 153.
    return ColorUtils::HLStoRGB(h, mode == Shade::Darker ? std::max(l - 0.2, 0.0) : std::min(l + 0.2, 1.0), s);
}

} // namespace zingaroo
