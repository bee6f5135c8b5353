/*
 * Draws sprites clipped to a rectangle, moved by whole pixels or posed, and merges a list of them,
 * in order, into one transparent image.
 */
#include "platform/paint/sprite.h"

namespace zingaroo::platform {

QRect Sprite::solidIn(const QRect& rect) const {
    const QRect visible = area & rect;
    if (opacity != fullOpacity || toRaster || visible.height() != rect.height())
        return {};
    // The piece answers in the raster's coordinates, so the rectangle is moved back by the shift
    // and the answer forth again.
    return raster->pieces.front().solidIn(visible.translated(-shift)).translated(shift);
}

void Sprite::draw(const Surface& surface, const QRect& rect) const {
    const QRect visible = area & rect;
    if (visible.isEmpty())
        return;
    for (const Piece& piece : raster->pieces) {
        if (toRaster)
            drawPosed(surface, visible, piece, *toRaster, opacity);
        else
            drawMoved(surface, visible, piece, shift, opacity);
    }
}

Flattened::Flattened(std::span<const Sprite> sprites) {
    QRect area;
    for (const Sprite& sprite : sprites)
        area |= sprite.area;
    area += Piece::border;
    // Ties the image's first pixel to the picture, so that the sprites below can go on drawing in
    // picture coordinates.
    at = area.topLeft();
    image = freshImage(area.size());
    image.fill(Qt::transparent);
    for (const Sprite& sprite : sprites)
        sprite.draw(Surface(image, at), area);
}

} // namespace zingaroo::platform
