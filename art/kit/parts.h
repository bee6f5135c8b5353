#pragma once

#include "art/kit/canvas.h"
#include "art/kit/places.h"
#include "art/studio.h"
#include "runtime/display/animation.h"
#include "runtime/display/text_field.h"

// Each of these puts a new child on top of `parent`. An empty name leaves it nameless.

namespace zingaroo::art {

/// The drawing of what the canvas shows, shared with all that show the same.
std::shared_ptr<const Drawing> drawingOf(const Studio& studio, const Canvas& canvas, double strokeOverhang = 0);

/// Names, places and adds any object.
template <class Object>
Object& addNamed(Container& parent, const std::shared_ptr<Object>& object, std::string name, Point position = {}) {
    object->setName(std::move(name));
    object->setPosition(position);
    return parent.addChild(object);
}

Container& addGroup(Container& parent, std::string name = {}, Point position = {});
/// A clip that rests on its first frame.
Clip& addClip(const Studio& studio, Container& parent, std::string name, int frames = 1, Point position = {});
Animation& addAnimation(const Studio& studio, Container& parent, Point position = {});
/// An instance of another family of the theme.
Clip& addInstance(const Studio& studio, Container& parent, std::string_view family, std::string name,
                  Point position = {});

/// The canvas with its origin at `position`.
Shape& addShape(const Studio& studio, Container& parent, const Canvas& canvas, Point position = {});
/// The canvas, as large as fits in the middle of `rect` without distortion.
Shape& addFitted(const Studio& studio, Container& parent, const Canvas& canvas, const Rect& rect);
/// An SVG file below art/, fitted in the same way.
Shape& addPicture(const Studio& studio, Container& parent, const std::string& path, const Rect& rect);

/// A text that the game writes.
TextField& addField(Container& parent, std::string name, const Rect& rect, const TextStyle& style, std::string text);
/// A text that stays as it is, and takes no touches.
TextField& addText(Container& parent, const Rect& rect, const TextStyle& style, std::string text);

} // namespace zingaroo::art
