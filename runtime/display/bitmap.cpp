/*
 * Flattens a display tree into a list of shape drawings, each with the transform gathered on the
 * way down from the source.
 */
#include "runtime/display/bitmap.h"

#include "runtime/display/container.h"

namespace zingaroo {

void Bitmap::draw(const DisplayObject& source, Point translation) {
    imprint(source, {.dx = translation.x, .dy = translation.y});
    pictureChanged();
}

void Bitmap::dispose() {
    imprints_ = {};
    pictureChanged();
}

void Bitmap::imprint(const DisplayObject& source, const Transform& transform) {
    if (const auto* shape = dynamic_cast<const Shape*>(&source)) {
        imprints_.push_back({shape->drawing(), transform});
    } else if (const auto* container = dynamic_cast<const Container*>(&source)) {
        // Each level applies the child's own placement before the one gathered so far. A hidden or
        // absent child drops out with all that it holds.
        for (const auto& child : container->children()) {
            if (child->visible() && child->present())
                imprint(*child, child->toParent().then(transform));
        }
    }
}

} // namespace zingaroo
