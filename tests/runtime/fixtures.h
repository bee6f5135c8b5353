/*
 * Builds small display trees on a bare stage and keeps a log of the words that callbacks note.
 * add() hands a new object to its parent and returns a reference, which is good only while
 * something owns the object; addBox and addClip build on it. Functions from say() write to the log
 * that heard() takes and empties.
 */
#pragma once

#include "runtime/display/clip.h"
#include "runtime/display/shape.h"
#include "tests/harness/bare_stage.h"

#include <gmock/gmock.h>

#include <sstream>

namespace zingaroo {

inline std::shared_ptr<const Drawing> drawingOf(const Rect& bounds, const std::string& elements) {
    std::ostringstream svg;
    svg << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='" << bounds.x << ' ' << bounds.y << ' ' << bounds.width
        << ' ' << bounds.height << "'>" << elements << "</svg>";
    return std::make_shared<Drawing>(Drawing{svg.str(), bounds});
}

class StageTest : public testing::Test, protected harness::BareStage {
protected:
    template <class Object = Container, class... Arguments>
    static Object& add(Container& parent, Arguments&&... arguments) {
        return parent.addChild(std::make_shared<Object>(std::forward<Arguments>(arguments)...));
    }

    /// A shape that fills `area` with the paint that the SVG attributes give.
    static Shape& addBox(Container& parent, const Rect& area, const std::string& paint = "fill='red'") {
        // The rectangle is cut to the drawing's bounds, so no area beyond 800 × 600 would be
        // filled. The corner of `area` becomes the position, which a later setY replaces.
        auto& box = add<Shape>(
            parent, drawingOf({0, 0, area.width, area.height}, "<rect width='800' height='600' " + paint + "/>"));
        box.setPosition(area.topLeft());
        return box;
    }

    Clip& addClip(Container& parent, int frames) {
        auto& clip = add<Clip>(parent, stage);
        clip.setTotalFrames(frames);
        return clip;
    }

    void drag(Point from, Point to) {
        stage.press(from);
        stage.move(to);
        stage.release(to);
    }

    void tap(Point point) { drag(point, point); }

    /// A callback that notes its word.
    std::function<void()> say(const std::string& word) {
        // The word is copied, but the test is held by address, so the function must not be called
        // after the test has ended.
        return [this, word] { note(word); };
    }

    void note(const std::string& word) { notes_ += notes_.empty() ? word : ' ' + word; }
    /// The words noted since the last call.
    std::string heard() { return std::exchange(notes_, {}); }

private:
    std::string notes_;
};

} // namespace zingaroo
