#include "platform/paint/raster.h"

#include <algorithm>
#include <span>

namespace zingaroo::platform {
namespace {

std::span<const QRgb> rowOf(const QImage& image, int y, int left, int width) {
    return {reinterpret_cast<const QRgb*>(image.constScanLine(y)) + left, static_cast<std::size_t>(width)};
}

bool isOpaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        if (!std::ranges::all_of(rowOf(image, y, 0, image.width()), [](QRgb pixel) { return qAlpha(pixel) == 255; }))
            return false;
    }
    return true;
}

} // namespace

Raster Raster::trimmed(const QImage& image, QPoint at) {
    Raster raster;
    const QRect ink = inkIn(image, image.rect());
    if (ink.isEmpty())
        return raster;
    raster.add({at + ink.topLeft(), ink == image.rect() ? image : image.copy(ink)});
    raster.opaque = isOpaque(raster.pieces.front().image);
    return raster;
}

void Raster::add(Piece piece) {
    bounds |= piece.rect();
    bytes += piece.image.sizeInBytes();
    pieces.push_back(std::move(piece));
}

QRect inkIn(const QImage& image, const QRect& area) {
    const auto inked = [](QRgb pixel) { return pixel != 0; };
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto row = rowOf(image, y, area.left(), area.width());
        const auto first = std::ranges::find_if(row, inked);
        if (first == row.end())
            continue;
        const auto end = std::find_if(row.rbegin(), row.rend(), inked).base();
        ink |= QRect(area.left() + static_cast<int>(first - row.begin()), y, static_cast<int>(end - first), 1);
    }
    return ink;
}

QRect pixelsOf(const QRectF& rect) {
    constexpr double slack = 0.01;
    return rect.adjusted(slack, slack, -slack, -slack).toAlignedRect();
}

} // namespace zingaroo::platform
