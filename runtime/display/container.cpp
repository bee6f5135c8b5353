/*
 * Keeps an ordered list of children in step with each child's link to its parent, and passes
 * display state, touches and searches down the tree. Children join through `adopt` and leave
 * through `removeChild`, unless the container itself is destroyed. They hear of joining or leaving
 * the display after list and link are up to date, since their handlers may change the tree again.
 */
#include "runtime/display/container.h"

#include <stdexcept>

namespace zingaroo {

Container::~Container() {
    // A child that others still share outlives this container, and its link would dangle.
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

Rect Container::localBounds(Strokes strokes) const {
    if (scrollWindow())
        return *scrollWindow();
    Rect bounds;
    for (const auto& child : children_) {
        if (child->visible() && child->present())
            bounds = bounds.united(child->toParent().map(child->localBounds(strokes)));
    }
    return bounds;
}

void Container::adopt(const std::shared_ptr<DisplayObject>& child) {
    if (child->parent_ == this) {
        child->bringToFront();
        return;
    }
    // A child has one parent at most. If the old one is on the display, the child hears of its
    // removal before its arrival here.
    if (child->parent_)
        child->parent_->removeChild(*child);
    children_.push_back(child);
    child->parent_ = this;
    pictureChanged();
    if (onDisplay())
        child->setOnDisplay(true);
}

void Container::removeChild(const DisplayObject& child) {
    if (child.parent_ != this)
        return;
    const auto place = placeOf(child);
    // Held here because the list may be the last owner; erasing the entry would then destroy the
    // object that `child` refers to.
    std::shared_ptr<DisplayObject> removed = std::move(*place);
    children_.erase(place);
    removed->parent_ = nullptr;
    pictureChanged();
    if (onDisplay()) {
        removed->setOnDisplay(false);
        retire(std::move(removed));
    }
}

void Container::removeChildren() {
    // Looks at the list afresh each time, as a handler may change it during a removal.
    while (!children_.empty())
        removeChild(*children_.back());
}

void Container::swapChildren(const DisplayObject& first, const DisplayObject& second) {
    if (first.parent_ != this || second.parent_ != this)
        return;
    std::iter_swap(placeOf(first), placeOf(second));
    pictureChanged();
}

void Container::moveChild(const DisplayObject& child, std::size_t index) {
    const auto from = placeOf(child);
    const auto to = children_.begin() + static_cast<std::ptrdiff_t>(index);
    // The index is the place after the move: in A B C D, moving B to 3 gives A C D B, and moving D
    // to 0 gives D A B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    pictureChanged();
}

bool Container::contains(const DisplayObject& object) const {
    return &object == this || (object.parent_ && contains(*object.parent_));
}

void Container::setVisible(const std::shared_ptr<DisplayObject>& clip, bool show) {
    // Told before the removal, while the clip still has its place here.
    if (!show && clip->parent_ == this && onDisplay())
        setAside(clip, *this);
    if (!show)
        removeChild(*clip);
    else if (!contains(*clip))
        adopt(clip);
}

DisplayObject* Container::find(std::string_view name) const {
    // Breadth first: a whole level is compared before anything deeper, so a direct child wins over
    // a grandchild of the same name. The container itself is not compared.
    std::vector<const Container*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->children_) {
            if (child->name() == name)
                return child.get();
        }
        for (const auto& child : queue[next]->children_) {
            if (const auto* container = dynamic_cast<const Container*>(child.get()))
                queue.push_back(container);
        }
    }
    return nullptr;
}

void Container::stopAllClips() {
    for (const auto& child : children_) {
        if (auto* container = dynamic_cast<Container*>(child.get()))
            container->stopAllClips();
    }
}

void Container::retire(std::shared_ptr<DisplayObject> object) {
    // Without a parent the object is let go here, and dies if nobody else shares it.
    if (parent())
        parent()->retire(std::move(object));
}

void Container::setAside(const std::shared_ptr<DisplayObject>& object, const Container& from) {
    if (parent())
        parent()->setAside(object, from);
}

DisplayObject* Container::hitContent(Point point) {
    // From the top. std::views::reverse would say it shorter, but clang 14 cannot read it in libstdc++ 12.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if (DisplayObject* hit = (*child)->hitTest(point))
            return hit;
    }
    return nullptr;
}

void Container::setOnDisplay(bool onDisplay) {
    DisplayObject::setOnDisplay(onDisplay);
    // Over a copy, since a handler may add or remove children. It may even take this container off again.
    for (const auto& child : Children(children_)) {
        // Earlier handlers may have moved this child elsewhere or taken this container off, so
        // both are read again instead of using the argument.
        if (child->parent_ == this)
            child->setOnDisplay(this->onDisplay());
    }
}

Container::Children::iterator Container::placeOf(const DisplayObject& child) {
    return std::ranges::find(children_, &child, &std::shared_ptr<DisplayObject>::get);
}

void Container::throwMissing(std::string_view name) const {
    throw std::logic_error("'" + this->name() + "' holds no '" + std::string(name) + "' of the expected kind");
}

} // namespace zingaroo
