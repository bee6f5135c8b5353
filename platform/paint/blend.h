#pragma once

#include "platform/paint/raster.h"

// The inner loops of painting. They work in whole numbers, so a pixel comes out the same on every processor and
// whichever rectangle it is drawn as part of.

namespace zingaroo::platform {

/// Opacities run from 0 to this.
inline constexpr int fullOpacity = 255;

/// Premultiplied pixels to draw on, which need not begin at pixel (0, 0).
class Surface {
public:
    explicit Surface(QImage& image, QPoint topLeft = {})
        : pixels_(reinterpret_cast<QRgb*>(image.bits())), stride_(image.bytesPerLine() / qsizetype{sizeof(QRgb)}),
          topLeft_(topLeft) {}

    QRgb* at(int x, int y) const { return pixels_ + (y - topLeft_.y()) * stride_ + (x - topLeft_.x()); }

private:
    QRgb* pixels_;
    std::ptrdiff_t stride_;
    QPoint topLeft_;
};

/// Draws as much of the piece, moved by `shift`, as lies in `area`.
void drawMoved(const Surface& surface, const QRect& area, const Piece& piece, QPoint shift, int opacity);

/// Draws as much of the piece, smoothly distorted, as lies in `area`. `toPiece` undoes the distortion.
void drawPosed(const Surface& surface, const QRect& area, const Piece& piece, const QTransform& toPiece, int opacity);

} // namespace zingaroo::platform
