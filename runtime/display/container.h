#pragma once

#include "runtime/display/display_object.h"

#include <string_view>

namespace zingaroo {

/// A display object that owns others, drawn from the first to the last.
class Container : public DisplayObject {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    ~Container() override;

    void accept(DisplayVisitor& visitor) const override { visitor.visit(*this); }
    Rect localBounds(Strokes strokes) const override;

    /// The frame that decides which children are present; 1 for all but clips.
    virtual int currentFrame() const { return 1; }

    /// All of them, present or not.
    const Children& children() const { return children_; }

    /// Puts `child` on top, taking it from wherever it was.
    template <class Object>
    Object& addChild(const std::shared_ptr<Object>& child) {
        adopt(child);
        return *child;
    }

    /// Does nothing unless `child` is one. An object that leaves the display lives until the event under way has
    /// been dispatched, so a handler may remove its own control.
    void removeChild(const DisplayObject& child);
    void removeChildren();
    void swapChildren(const DisplayObject& first, const DisplayObject& second);

    /// Whether `object` is this container or anywhere inside it.
    bool contains(const DisplayObject& object) const;

    /// Shows `clip` by adding it on top unless it is inside already, or hides it by removing it. The stage remembers
    /// what is hidden so from the display, which may be shown again soon.
    void setVisible(const std::shared_ptr<DisplayObject>& clip, bool show);
    using DisplayObject::setVisible;

    /// The nearest descendant of that name, on whichever frames it exists, or null.
    DisplayObject* find(std::string_view name) const;

    /// The same for a descendant that the art must hold: throws `std::logic_error` if it is missing or no `Object`.
    template <class Object = DisplayObject>
    Object& get(std::string_view name) const {
        auto* object = dynamic_cast<Object*>(find(name));
        if (!object)
            throwMissing(name);
        return *object;
    }

    /// The same as a share in its ownership, for a child that is taken off and put back.
    template <class Object = DisplayObject>
    std::shared_ptr<Object> share(std::string_view name) const {
        return std::static_pointer_cast<Object>(get<Object>(name).shared_from_this());
    }

    /// Stops the timeline of every clip in it.
    virtual void stopAllClips();

private:
    friend class DisplayObject;

    /// Hands a removed object up to the stage, which keeps it until the event is over.
    virtual void retire(std::shared_ptr<DisplayObject> object);
    /// Tells the stage of an object hidden from `from`, which may show it again.
    virtual void setAside(const std::shared_ptr<DisplayObject>& object, const Container& from);
    DisplayObject* hitContent(Point point) override;
    void setOnDisplay(bool onDisplay) override;

    void adopt(const std::shared_ptr<DisplayObject>& child);
    void moveChild(const DisplayObject& child, std::size_t index);
    Children::iterator placeOf(const DisplayObject& child);
    [[noreturn]] void throwMissing(std::string_view name) const;

    Children children_;
};

/// The instance name of a numbered child: "reel" and 3 give "reel3".
inline std::string numbered(std::string_view stem, int number, std::string_view ending = {}) {
    return std::string(stem).append(std::to_string(number)).append(ending);
}

} // namespace zingaroo
