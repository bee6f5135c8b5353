#pragma once

#include "runtime/display/shape.h"

namespace zingaroo {

/// A transparent picture of fixed size that clips can be drawn into.
///
/// It notes what was drawn rather than holding pixels, which only the painter can make at the screen's resolution.
class Bitmap final : public DisplayObject {
public:
    struct Imprint {
        std::shared_ptr<const Drawing> drawing;
        Transform transform;
    };

    Bitmap(int width, int height) : width_(width), height_(height) { setScrollWindow(localBounds(Strokes::Included)); }

    void accept(DisplayVisitor& visitor) const override { visitor.visit(*this); }
    Rect localBounds(Strokes) const override {
        return {0, 0, static_cast<double>(width_), static_cast<double>(height_)};
    }

    /// Draws the shapes of `source` as they are now, moved by `translation`.
    /// The source's own transform, filters and visibility take no part.
    void draw(const DisplayObject& source, Point translation);
    /// Releases the picture; the bitmap shows nothing from then on.
    void dispose();

    const std::vector<Imprint>& imprints() const { return imprints_; }

private:
    void imprint(const DisplayObject& source, const Transform& transform);

    int width_;
    int height_;
    std::vector<Imprint> imprints_;
};

} // namespace zingaroo
