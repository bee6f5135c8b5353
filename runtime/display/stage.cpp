/*
 * Turns one finger's press, move and release into button states, taps, swipes and keyboard focus,
 * and runs the scheduler once a frame. A press remembers the object hit and the point; later moves
 * and the release are judged against both. Handlers may take the tree apart, so the touched object
 * and the focused field are held weakly, and what the tree retires stays in the root until a
 * dispatch or frame is over.
 */
#include "runtime/display/stage.h"

#include "runtime/display/button.h"
#include "runtime/display/text_field.h"

#include <utility>

namespace zingaroo {
namespace {

// Only the longer axis counts: 80 across and 50 down is a swipe to the right, while 60 by 60 is
// none, though the finger went about 85 units. Equal distances of 70 or more count as vertical.
std::optional<Swipe> swipeBetween(Point from, Point to) {
    const double across = to.x - from.x;
    const double down = to.y - from.y;
    if (std::max(std::abs(across), std::abs(down)) < Stage::swipeDistance)
        return std::nullopt;
    if (std::abs(across) > std::abs(down))
        return across > 0 ? Swipe::Right : Swipe::Left;
    return down > 0 ? Swipe::Down : Swipe::Up;
}

Button* buttonAround(DisplayObject* object) {
    for (; object; object = object->parent()) {
        if (auto* button = dynamic_cast<Button*>(object))
            return button;
    }
    return nullptr;
}

/// Shares in the object and in all that hold it.
Container::Children lineageOf(DisplayObject* object) {
    Container::Children lineage;
    for (; object; object = object->parent())
        lineage.push_back(object->shared_from_this());
    return lineage;
}

// Each object from the touched one up to the root gets the swipe, innermost first, whereas a tap
// reaches a single control.
void dispatchSwipe(DisplayObject& touched, Swipe swipe) {
    // Gathered first, since a handler may take its own object out of the tree.
    std::vector<std::function<void(Swipe)>> handlers;
    for (const DisplayObject* object = &touched; object; object = object->parent()) {
        if (object->onSwipe)
            handlers.push_back(object->onSwipe);
    }
    for (const auto& handler : handlers)
        handler(swipe);
}

void dispatchTap(DisplayObject* pressed, DisplayObject* released) {
    DisplayObject* control = Stage::controlOf(pressed);
    const Button* button = buttonAround(pressed);
    // Press and release may hit different children of one control. A disabled button around the
    // press also blocks a handler that sits further out.
    if (!control || control != Stage::controlOf(released) || (button && !button->enabled()))
        return;
    // Called through a copy, since the handler may unwire its own control.
    const auto handler = control->onTap;
    handler();
}

// Walks depth first in child order, which is the order in which `focusNext` goes round.
void gatherEditableFields(const Container& container, std::vector<TextField*>& fields) {
    for (const auto& child : container.children()) {
        if (auto* field = dynamic_cast<TextField*>(child.get()); field && field->editable() && field->shown())
            fields.push_back(field);
        else if (const auto* inner = dynamic_cast<const Container*>(child.get()))
            gatherEditableFields(*inner, fields);
    }
}

} // namespace

// The root also keeps the lists that outlast a change of the tree. Retired objects are owned until
// released; the list is emptied before they die, so a destructor that retires more adds to a fresh
// list. Objects set aside are held weakly and so die as usual.
class Stage::Root final : public Container {
public:
    /// Lets go of what has left the display. Called when an event has been dispatched.
    void releaseRetired() { std::exchange(retired_, {}); }

    std::vector<SetAside> setAside() const {
        std::vector<SetAside> found;
        for (const auto& [object, from] : setAside_) {
            auto kept = SetAside{object.lock(), from.lock()};
            // An object shown again keeps its entry and is merely passed over here.
            if (kept.object && kept.from && !kept.object->onDisplay())
                found.push_back(std::move(kept));
        }
        return found;
    }

private:
    void retire(std::shared_ptr<DisplayObject> object) override { retired_.push_back(std::move(object)); }

    void setAside(const std::shared_ptr<DisplayObject>& object, const Container& from) override {
        // Dropping the former entry of the same object leaves one for each, with the container
        // that hid it last.
        std::erase_if(setAside_, [&](const auto& each) { return each.first.expired() || each.first.lock() == object; });
        setAside_.emplace_back(object, std::static_pointer_cast<const Container>(from.shared_from_this()));
    }

    Children retired_;
    std::vector<std::pair<std::weak_ptr<const DisplayObject>, std::weak_ptr<const Container>>> setAside_;
};

Stage::Stage(Audio& audio) : audio_(audio), root_(std::make_shared<Root>()) {
    // The root is not added to any container, so it is marked as on display by hand.
    root_->onDisplay_ = true;
}

Stage::~Stage() = default;

Container& Stage::root() const {
    return *root_;
}

std::vector<Stage::SetAside> Stage::setAside() const {
    return root_->setAside();
}

void Stage::foresee(const std::shared_ptr<const DisplayObject>& art, const Container& within) {
    // An entry is of use only while both its art and its container live. Foreseeing the same art
    // twice gives two entries.
    std::erase_if(foreseen_, [](const auto& each) { return each.first.expired() || each.second.expired(); });
    foreseen_.emplace_back(art, std::static_pointer_cast<const Container>(within.shared_from_this()));
    ++foresight_;
}

std::vector<Stage::SetAside> Stage::foreseen() const {
    std::vector<SetAside> found;
    for (const auto& [art, within] : foreseen_) {
        if (auto kept = SetAside{art.lock(), within.lock()}; kept.object && kept.from)
            found.push_back(std::move(kept));
    }
    return found;
}

void Stage::advance(double seconds) {
    // Keys, replies and service events reach the game without passing through the stage.
    root_->releaseRetired();
    scheduler_.advance(seconds);
    root_->releaseRetired();
    // `focus` is also null for a field that is no longer shown; this takes the caret from such a
    // field and forgets it.
    if (!focus())
        setFocus(nullptr);
}

void Stage::press(Point point) {
    // A press that follows another without a release first lets the former button up.
    cancelTouch();
    if (DisplayObject* touched = hitTest(point))
        touched_ = touched->weak_from_this();
    touchedAt_ = point;
    showPressed(true);
}

void Stage::move(Point point) {
    // Sliding off the button or 70 units away lets it up, and coming back presses it again.
    // Outside buttons both sides are null and `showPressed` finds nothing to change.
    if (const auto touched = touched_.lock())
        showPressed(!swipeBetween(touchedAt_, point) && buttonAround(hitTest(point)) == buttonAround(touched.get()));
}

void Stage::release(Point point) {
    // Locked before `cancelTouch` clears the weak pointer, which this method still needs.
    const auto touched = touched_.lock();
    cancelTouch();
    if (!touched || !touched->onDisplay())
        return;
    // A handler may take its screen apart after it has left the display, where nothing is retired any more.
    const auto keepAlive = lineageOf(touched.get());
    if (const auto swipe = swipeBetween(touchedAt_, point)) {
        dispatchSwipe(*touched, *swipe);
    } else {
        // A tap on anything but an editable field takes the keyboard away, before the tap handler
        // runs. A swipe leaves the focus alone.
        setFocus(dynamic_cast<TextField*>(touched.get()));
        dispatchTap(touched.get(), hitTest(point));
    }
    root_->releaseRetired();
}

void Stage::cancelTouch() {
    // Must come before the reset, since the button is found through `touched_`.
    showPressed(false);
    touched_.reset();
}

DisplayObject* Stage::hitTest(Point point) const {
    return root_->hitTest(point);
}

DisplayObject* Stage::controlOf(DisplayObject* touched) {
    while (touched && !touched->onTap)
        touched = touched->parent();
    return touched;
}

bool Stage::showsHandAt(Point point) const {
    for (const DisplayObject* object = hitTest(point); object; object = object->parent()) {
        if (object->handCursor)
            return true;
    }
    return false;
}

TextField* Stage::focus() const {
    // The cast holds because `setFocus` alone fills `focus_`, and only with text fields.
    auto* field = static_cast<TextField*>(focus_.lock().get());
    return field && field->caret() && field->shown() ? field : nullptr;
}

void Stage::focusNext() {
    std::vector<TextField*> fields;
    gatherEditableFields(*root_, fields);
    if (fields.empty())
        return;
    const auto current = std::ranges::find(fields, focus());
    // After the last field, or with no focus, the first one is next.
    setFocus(current == fields.end() || current + 1 == fields.end() ? fields.front() : *(current + 1));
}

void Stage::setFocus(TextField* field) {
    // The former field loses its caret first, so no two fields have the keyboard through the
    // stage. Focusing the same field again puts its caret at the end.
    if (const auto former = std::exchange(focus_, {}).lock())
        static_cast<TextField&>(*former).setFocused(false);
    if (field && field->editable()) {
        focus_ = field->weak_from_this();
        field->setFocused(true);
    }
}

void Stage::showPressed(bool pressed) {
    if (Button* button = buttonAround(touched_.lock().get()))
        button->setPressed(pressed);
}

} // namespace zingaroo
