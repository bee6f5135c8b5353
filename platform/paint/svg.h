#pragma once

#include <QImage>
#include <QRect>
#include <QTransform>

#include <string_view>

namespace zingaroo::platform {

/// Renders one of the game's drawings, which are SVG Tiny 1.2.
///
/// A `<text>` is set as outlines, so it takes gradients and joined strokes like any path. It reads `x`, `y`,
/// `font-family`, `font-size`, `font-weight`, `letter-spacing` and `text-anchor` from the element itself.
///
/// `toPixels` maps the drawing's viewBox coordinates to pixels, of which the result holds `area`.
/// A drawing that cannot be read gives a null image.
QImage renderSvg(std::string_view source, const QTransform& toPixels, const QRect& area);

/// The same into a premultiplied image that lies at `at`, which it clears first. Tells whether the drawing could be
/// read.
bool renderSvgOnto(QImage& image, QPoint at, std::string_view source, const QTransform& toPixels, const QRect& area);

} // namespace zingaroo::platform
