#pragma once

#include "runtime/display/display_object.h"

namespace zingaroo {

/// Vector art. It is rasterised once per size, so shapes that look alike should share one Drawing.
struct Drawing {
    std::string svg;           ///< Its viewBox coordinates are the shape's own.
    Rect bounds;               ///< Nothing outside is drawn.
    double strokeOverhang = 0; ///< How far the strokes reach beyond the paths that they follow.
};

/// A leaf of the display tree that shows a drawing. It takes touches anywhere in the drawing's bounds.
class Shape final : public DisplayObject {
public:
    explicit Shape(std::shared_ptr<const Drawing> drawing) : drawing_(std::move(drawing)) {}

    void accept(DisplayVisitor& visitor) const override { visitor.visit(*this); }

    Rect localBounds(Strokes strokes) const override {
        return strokes == Strokes::Included ? drawing_->bounds : drawing_->bounds.grown(-drawing_->strokeOverhang);
    }

    const std::shared_ptr<const Drawing>& drawing() const { return drawing_; }

    void setDrawing(const std::shared_ptr<const Drawing>& drawing) {
        if (drawing_ == drawing)
            return;
        drawing_ = drawing;
        pictureChanged();
    }

private:
    std::shared_ptr<const Drawing> drawing_;
};

} // namespace zingaroo
