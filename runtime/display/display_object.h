#pragma once

#include "runtime/display/effects.h"
#include "runtime/geometry.h"

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zingaroo {

class Bitmap;
class Container;
class Shape;
class TextField;

/// The way the finger moved.
enum class Swipe { Left, Right, Up, Down };

/// Whether bounds reach to the outer edge of a drawing's strokes or only to the middle of them.
enum class Strokes { Included, Excluded };

/// The frames of its parent on which a child exists, both ends included.
struct FrameRange {
    int first = 1;
    int last = std::numeric_limits<int>::max();
};

/// A passing distortion about an object's origin. It moves the finished pixels, so it is cheap to change in every
/// frame; a change of scale has the art rasterised anew.
struct Pose {
    double zoomX = 1;
    double zoomY = 1;
    double rotationDegrees = 0;

    bool operator==(const Pose&) const = default;
};

/// Tells the kinds of display object apart.
class DisplayVisitor {
public:
    virtual ~DisplayVisitor() = default;

    virtual void visit(const Container& container) = 0;
    virtual void visit(const Shape& shape) = 0;
    virtual void visit(const TextField& field) = 0;
    virtual void visit(const Bitmap& bitmap) = 0;
};

/// A node of the display tree. Always owned by a `shared_ptr`: its parent's, and that of whoever shows it at times.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject() = default;

    virtual void accept(DisplayVisitor& visitor) const = 0;

    /// The instance name, by which its container and the game find it.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Its place in the tree.

    Container* parent() const { return parent_; }
    /// Whether it hangs from the stage, visible or not.
    bool onDisplay() const { return onDisplay_; }
    void bringToFront();
    void sendToBack();

    /// It stays the same object, with its wiring and its state, while its parent is on other frames.
    void setFrames(FrameRange frames);
    /// Whether it exists on the frame that its parent shows.
    bool present() const;

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    /// Whether it is on the display, and it and all its parents are present and visible.
    bool shown() const;

    // Geometry, in the parent's coordinates unless said otherwise.

    Point position() const { return position_; }
    void setPosition(Point position) { place(position_, position); }
    void setY(double y) { setPosition({position_.x, y}); }
    /// Both factors are above 0; mirror with a pose.
    Point scale() const { return scale_; }
    void setScale(double x, double y) { place(scale_, {x, y}); }
    const Pose& pose() const { return pose_; }
    void setPose(const Pose& pose) { place(pose_, pose); }

    Transform toParent() const;
    Transform toStage() const;
    /// What it covers, in its own coordinates, filters aside.
    virtual Rect localBounds(Strokes strokes) const = 0;

    /// Only this part of it, in its own coordinates, is drawn and can be touched.
    const std::optional<Rect>& scrollWindow() const { return scrollWindow_; }
    void setScrollWindow(const Rect& window) { place(scrollWindow_, std::optional(window)); }

    // Looks.

    double alpha() const { return alpha_; }
    void setAlpha(double alpha) { place(alpha_, alpha); }
    const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& transform);
    /// Applied in list order, each to the result of the one before.
    const std::vector<Filter>& filters() const { return filters_; }
    void setFilters(std::vector<Filter> filters);
    /// Has it and all that it holds drawn into one bitmap, which is kept until any of that changes.
    bool cacheAsBitmap() const { return cacheAsBitmap_; }
    void setCacheAsBitmap(bool cached) { place(cacheAsBitmap_, cached); }

    /// Changes whenever its own picture does, which moving, fading and hiding it do not.
    std::uint64_t revision() const { return revision_; }

    // Touch.

    /// With touches off, a touch on it or on anything that it holds falls through to what lies beneath.
    bool touchable() const { return touchable_; }
    void setTouchable(bool touchable) { touchable_ = touchable; }
    /// Takes touches in exactly this area, in its own coordinates, whatever it draws.
    void setHitArea(const Rect& area) { hitArea_ = area; }
    /// Its hit area, or else its bounds.
    Rect touchBounds() const { return hitArea_ ? *hitArea_ : localBounds(Strokes::Included); }
    /// The topmost object in it that takes a touch at `point` of the parent's coordinates, or null.
    DisplayObject* hitTest(Point point);

    /// A tap goes to the nearest object with a handler, from the one touched upward.
    std::function<void()> onTap;
    /// A swipe goes to every object with a handler, from the one first touched upward.
    std::function<void(Swipe)> onSwipe;
    /// Whether a mouse pointer turns into a hand over it.
    bool handCursor = false;

protected:
    virtual void addedToDisplay() {}
    virtual void removedFromDisplay() {}

    /// To be called when its own picture has changed.
    void pictureChanged();

private:
    friend class Container;
    friend class Stage;

    /// `point` is in its own coordinates.
    virtual DisplayObject* hitContent(Point point);
    virtual void setOnDisplay(bool onDisplay);
    void placementChanged();

    template <class Value>
    void place(Value& member, const Value& value) {
        if (member == value)
            return;
        member = value;
        placementChanged();
    }

    std::string name_;
    Container* parent_ = nullptr;
    FrameRange frames_;
    Point position_;
    Point scale_{1, 1};
    Pose pose_;
    std::optional<Rect> scrollWindow_;
    std::optional<Rect> hitArea_;
    double alpha_ = 1;
    ColorTransform colorTransform_;
    std::vector<Filter> filters_;
    std::uint64_t revision_ = 0;
    bool cacheAsBitmap_ = false;
    bool visible_ = true;
    bool touchable_ = true;
    bool onDisplay_ = false;
};

} // namespace zingaroo
