/*
 * Turns a finished image into pieces that leave out its empty margins, and works out for each row
 * which pixels can be skipped and which copied without blending. `Raster::add` finds the ink of an
 * area, then hands a `Piece` either the image itself or a bordered copy of that ink. The piece
 * surveys its rows once, when it is built, and `solidIn` later answers from that survey alone.
 * Pixels are read as 32-bit values throughout, so images must be in such a format.
 */
#include "platform/paint/raster.h"

#include <algorithm>
#include <new>
#include <span>

namespace zingaroo::platform {
namespace {

// A shorter opaque stretch is blended with the rest of its row sooner than it is copied by itself.
constexpr int shortestSolid = 64;

std::span<const QRgb> rowOf(const QImage& image, int y, int left, int width) {
    return {reinterpret_cast<const QRgb*>(image.constScanLine(y)) + left, static_cast<std::size_t>(width)};
}

/// Without the transparent pixels at both ends.
std::span<const QRgb> inkOf(std::span<const QRgb> pixels) {
    // Premultiplied colour is zero wherever alpha is, so a transparent pixel is zero as a whole.
    const auto inked = [](QRgb pixel) { return pixel != 0; };
    const auto first = std::ranges::find_if(pixels, inked);
    return {first, std::find_if(pixels.rbegin(), std::make_reverse_iterator(first), inked).base()};
}

// A blank row gets its width for all four columns, so both its ink and its solid stretch are
// empty.
Piece::Row survey(std::span<const QRgb> pixels) {
    const auto opaque = [](QRgb pixel) { return pixel >= 0xFF000000; };
    const auto columnOf = [&](auto place) { return static_cast<int>(std::to_address(place) - pixels.data()); };
    const auto ink = inkOf(pixels);
    Piece::Row row{columnOf(ink.begin()), columnOf(ink.end()), columnOf(ink.end()), columnOf(ink.end())};
    for (auto end = ink.begin(); end != ink.end();) {
        const auto begin = std::find_if(end, ink.end(), opaque);
        end = std::find_if_not(begin, ink.end(), opaque);
        // Only the longest stretch is kept, the later one on a tie: of runs of 70 and 90 pixels,
        // the 90 stay.
        if (end - begin >= std::max(shortestSolid, row.solidEnd - row.solidBegin)) {
            row.solidBegin = columnOf(begin);
            row.solidEnd = columnOf(end);
        }
    }
    return row;
}

QImage borderedCopy(const QImage& image, const QRect& part) {
    QImage copy = freshImage(part.size().grownBy(Piece::border), image.format());
    // New image memory is uninitialised, and the copy below fills only the middle.
    copy.fill(Qt::transparent);
    for (int y = 0; y < part.height(); ++y) {
        std::ranges::copy(rowOf(image, part.top() + y, part.left(), part.width()),
                          reinterpret_cast<QRgb*>(copy.scanLine(Piece::border.top() + y)) + Piece::border.left());
    }
    return copy;
}

} // namespace

// `topLeft_` points into `image_`, so `image_` must stay declared before it.
Piece::Piece(QImage image, QPoint at, const QRect& part)
    : image_(std::move(image)), rect_(part.translated(at)), topLeft_(rowOf(image_, part.top(), part.left(), 0).data()),
      stride_(image_.width()) {
    rows_.reserve(part.height());
    for (int y = part.top(); y <= part.bottom(); ++y)
        rows_.push_back(survey(rowOf(image_, y, part.left(), part.width())));
}

QRect Piece::solidIn(const QRect& area) const {
    if (area.top() < rect_.top() || area.bottom() > rect_.bottom())
        return {};
    int begin = area.left();
    int end = area.right() + 1;
    // Solid columns 10 to 150 in one row and 40 to 180 in the next leave 40 to 150.
    for (const Row& each : std::span(rows_).subspan(area.top() - rect_.top(), area.height())) {
        begin = std::max(begin, rect_.left() + each.solidBegin);
        end = std::min(end, rect_.left() + each.solidEnd);
        if (begin >= end)
            return {};
    }
    return {begin, area.top(), end - begin, area.height()};
}

Raster Raster::trimmed(const QImage& image, QPoint at) {
    Raster raster;
    raster.add(image, at, image.rect());
    return raster;
}

void Raster::add(const QImage& image, QPoint at, const QRect& area) {
    const QRect ink = inkIn(image, area);
    if (ink.isEmpty())
        return;
    const QRect bordered = ink + Piece::border;
    // Fresh memory is slow to come by, so an image with little to spare is used as it is.
    if (area == image.rect() && area.contains(bordered) && 4 * pixelCount(bordered) >= 3 * pixelCount(area)) {
        pieces.emplace_back(image, at, ink);
    } else {
        QImage copy = borderedCopy(image, ink);
        // Ink at (10, 20) gives a copy that lies at (8, 18), with its part at (2, 2).
        pieces.emplace_back(std::move(copy), at + bordered.topLeft(), ink.translated(-bordered.topLeft()));
    }
    bounds |= pieces.back().rect();
    bytes += pieces.back().bytes();
}

QImage freshImage(QSize size, QImage::Format format) {
    QImage image(size, format);
    // An empty size gives a null image too, which is no failure.
    if (image.isNull() && !size.isEmpty())
        throw std::bad_alloc();
    return image;
}

QRect inkIn(const QImage& image, const QRect& area) {
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto row = rowOf(image, y, area.left(), area.width());
        if (const auto inked = inkOf(row); !inked.empty())
            ink |=
                QRect(area.left() + static_cast<int>(inked.data() - row.data()), y, static_cast<int>(inked.size()), 1);
    }
    return ink;
}

QRect pixelsOf(const QRectF& rect) {
    constexpr double slack = 0.01;
    // A right edge at 20.004 is drawn in to 19.994, so pixel 20 is not touched.
    return rect.adjusted(slack, slack, -slack, -slack).toAlignedRect();
}

} // namespace zingaroo::platform
