#pragma once

#include "runtime/geometry.h"

namespace zingaroo {

/// Hue as a fraction of a turn, lightness and saturation, each from 0 to 1.
struct Hls {
    double h = 0;
    double l = 0;
    double s = 0;
};

/// Channels are truncated, not rounded, so the order of the arithmetic decides the last unit of a shade.
struct ColorUtils {
    static Hls RGBtoHLS(Rgb color);
    static Rgb HLStoRGB(double h, double l, double s);
    static double HuetoRGB(double m1, double m2, double h);
};

enum class Shade { Darker = 1, Lighter = 2 };

/// The same hue and saturation, with the lightness moved by 0.2.
Rgb translateColor(Rgb color, Shade mode);

} // namespace zingaroo
