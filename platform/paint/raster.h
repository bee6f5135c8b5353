#pragma once

#include <QImage>

#include <vector>

namespace zingaroo::platform {

/// Finished pixels of some art at the screen's resolution, with the art's origin at pixel (0, 0).
/// Thin art that spans the screen, such as a payline, is kept in pieces that leave out the empty space.
struct Raster {
    struct Piece {
        QPoint at;
        QImage image;

        QRect rect() const { return {at, image.size()}; }
    };

    /// `image`, lying at `at`, without its transparent border.
    static Raster trimmed(const QImage& image, QPoint at);

    void add(Piece piece);

    std::vector<Piece> pieces;
    QRect bounds;
    qsizetype bytes = 0;
    /// Whether it hides everything within its bounds.
    bool opaque = false;
};

/// The smallest part of `area` that holds every pixel of it that is not fully transparent.
QRect inkIn(const QImage& image, const QRect& area);

/// The whole pixels that `rect` touches, forgiving the rounding errors of a rectangle that is meant to be whole.
QRect pixelsOf(const QRectF& rect);

} // namespace zingaroo::platform
