#pragma once

#include <QImage>

#include <vector>

namespace zingaroo::platform {

/// A rectangle of premultiplied pixels that knows, row by row, where it can be skipped and where copied.
class Piece {
public:
    /// Columns counted from the piece's left edge, each end excluded. All before and after the ink is transparent,
    /// and the solid stretch within it is opaque.
    struct Row {
        int inkBegin = 0;
        int solidBegin = 0;
        int solidEnd = 0;
        int inkEnd = 0;
    };

    /// The transparent pixels that lie all around it, so that sampling between pixels needs no test for the edge.
    static constexpr QMargins border{2, 2, 2, 2};

    /// `part` of an image that lies at `at`, and in which the part has its border.
    Piece(QImage image, QPoint at, const QRect& part);

    const QRect& rect() const { return rect_; }
    /// `y` counts from the piece's top.
    const Row& row(int y) const { return rows_[y]; }
    const QRgb* pixels(int y) const { return topLeft_ + y * stride_; }
    /// From one row's pixels to the next.
    std::ptrdiff_t stride() const { return stride_; }
    qsizetype bytes() const { return image_.sizeInBytes(); }

    /// The columns of `area`, in the same coordinates as `rect()`, that are known to be opaque from top to bottom.
    QRect solidIn(const QRect& area) const;

private:
    QImage image_;
    QRect rect_;
    const QRgb* topLeft_;
    std::ptrdiff_t stride_;
    std::vector<Row> rows_;
};

/// Finished pixels of some art at the screen's resolution, with the art's origin at pixel (0, 0).
/// Thin art that spans the screen, such as a payline, is kept in pieces that leave out the empty space.
struct Raster {
    /// `image`, lying at `at`, without its transparent margins. It need not be copied if it has a piece's border.
    static Raster trimmed(const QImage& image, QPoint at);

    /// Adds what is not transparent in `area` of an image that lies at `at`.
    void add(const QImage& image, QPoint at, const QRect& area);

    std::vector<Piece> pieces;
    QRect bounds;
    qsizetype bytes = 0;
};

inline qint64 pixelCount(const QRect& rect) {
    return qint64{rect.width()} * rect.height();
}

/// A new image of that size, not yet painted. Throws `std::bad_alloc` when there is no memory for it, so that the
/// picture that wanted it is given up rather than shown without that art.
QImage freshImage(QSize size, QImage::Format format = QImage::Format_ARGB32_Premultiplied);

/// The smallest part of `area` that holds every pixel of it that is not fully transparent.
QRect inkIn(const QImage& image, const QRect& area);

/// The whole pixels that `rect` touches, forgiving the rounding errors of a rectangle that is meant to be whole.
QRect pixelsOf(const QRectF& rect);

} // namespace zingaroo::platform
