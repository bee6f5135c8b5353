/*
 * Places an object within its parent, tests touches against it and carries word of changes upward.
 * A change to its own picture raises its revision and then its ancestors', but goes no further up
 * than the parent of the first object that is hidden or absent. A move leaves its own revision
 * alone and starts with the parent's.
 */
#include "runtime/display/display_object.h"

#include "runtime/display/container.h"

#include <numbers>

namespace zingaroo {

void DisplayObject::bringToFront() {
    if (parent_)
        parent_->moveChild(*this, parent_->children().size() - 1);
}

void DisplayObject::sendToBack() {
    if (parent_)
        parent_->moveChild(*this, 0);
}

void DisplayObject::setFrames(FrameRange frames) {
    frames_ = frames;
    if (parent_)
        parent_->pictureChanged();
}

bool DisplayObject::present() const {
    // Without a parent its own first frame stands in, so a loose object counts as present.
    const int frame = parent_ ? parent_->currentFrame() : frames_.first;
    return frame >= frames_.first && frame <= frames_.last;
}

void DisplayObject::setVisible(bool visible) {
    if (visible_ == visible)
        return;
    visible_ = visible;
    // Tells the parent directly, since `placementChanged` stays silent for a hidden object and
    // would miss the hiding.
    if (parent_ && present())
        parent_->pictureChanged();
}

bool DisplayObject::shown() const {
    for (const DisplayObject* object = this; object; object = object->parent_) {
        if (!object->visible_ || !object->present())
            return false;
    }
    return onDisplay_;
}

Transform DisplayObject::toParent() const {
    const double x = scale_.x * pose_.zoomX;
    const double y = scale_.y * pose_.zoomY;
    if (pose_.rotationDegrees == 0)
        return {x, 0, 0, y, position_.x, position_.y};
    const double radians = pose_.rotationDegrees * std::numbers::pi / 180;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    // At 90 degrees with factors 2 and 1, the first four terms come to about 0, 2, -1 and 0.
    return {x * cosine, x * sine, -y * sine, y * cosine, position_.x, position_.y};
}

Transform DisplayObject::toStage() const {
    return parent_ ? toParent().then(parent_->toStage()) : toParent();
}

void DisplayObject::setColorTransform(const ColorTransform& transform) {
    if (colorTransform_ == transform)
        return;
    colorTransform_ = transform;
    pictureChanged();
}

void DisplayObject::setFilters(std::vector<Filter> filters) {
    filters_ = std::move(filters);
    pictureChanged();
}

DisplayObject* DisplayObject::hitTest(Point point) {
    if (!visible_ || !touchable_ || !present())
        return nullptr;
    const Point local = toParent().unmap(point);
    // Both areas bound the children too: one that reaches outside them takes no touch there.
    if ((scrollWindow_ && !scrollWindow_->contains(local)) || (hitArea_ && !hitArea_->contains(local)))
        return nullptr;
    DisplayObject* hit = hitContent(local);
    // Within a hit area the children come first, and the object itself answers where none of them
    // does.
    return !hit && hitArea_ ? this : hit;
}

DisplayObject* DisplayObject::hitContent(Point point) {
    return localBounds(Strokes::Included).contains(point) ? this : nullptr;
}

void DisplayObject::setOnDisplay(bool onDisplay) {
    if (onDisplay_ == onDisplay)
        return;
    // Set before the hooks run, so that they see the new state.
    onDisplay_ = onDisplay;
    if (onDisplay)
        addedToDisplay();
    else
        removedFromDisplay();
}

void DisplayObject::pictureChanged() {
    ++revision_;
    placementChanged();
}

void DisplayObject::placementChanged() {
    if (parent_ && visible_ && present())
        parent_->pictureChanged();
}

} // namespace zingaroo
