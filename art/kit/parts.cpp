/*
 * Turns canvases, picture files and texts into display objects and hangs them on a parent. The
 * functions that add something all end in `addNamed`, and canvases first pass through `drawingOf`,
 * which looks their drawing up by content. The references returned are not owners: they are good
 * only as long as the parent keeps the child.
 */
#include "art/kit/parts.h"

#include "runtime/display/stage.h"

namespace zingaroo::art {
namespace {

// The smaller ratio wins, so nothing sticks out, and the origin is shifted until both middles
// meet, wherever the bounds start. A drawing of 100 by 50 from 0, 0 in a square of 200 gets scale
// 2 and origin 0, 50. The bounds need a width and a height above zero, as both are divisors.
Shape& addFitted(Container& parent, const std::shared_ptr<const Drawing>& drawing, const Rect& rect) {
    const Rect& bounds = drawing->bounds;
    const double scale = std::min(rect.width / bounds.width, rect.height / bounds.height);
    const Point origin{rect.centre().x - bounds.centre().x * scale, rect.centre().y - bounds.centre().y * scale};
    Shape& shape = addNamed(parent, std::make_shared<Shape>(drawing), {}, origin);
    shape.setScale(scale, scale);
    return shape;
}

} // namespace

std::shared_ptr<const Drawing> drawingOf(const Studio& studio, const Canvas& canvas, double strokeOverhang) {
    std::string recipe = "canvas";
    const Rect& bounds = canvas.bounds();
    // The numbers go into the key as raw bytes of fixed length, so nothing is rounded away and no
    // separators are needed. The bounds belong in it because they decide how a drawing is fitted,
    // even when the painted content is the same.
    for (const double number : {bounds.x, bounds.y, bounds.width, bounds.height, strokeOverhang})
        recipe.append(reinterpret_cast<const char*>(&number), sizeof number);
    recipe += canvas.record();
    // The lambda refers to the canvas and to locals, so it may run only during this call.
    return studio.drawings.ofRecipe(
        recipe, [&] { return studio.drawings.elements(bounds, canvas.elements(), strokeOverhang); });
}

Container& addGroup(Container& parent, std::string name, Point position) {
    return addNamed(parent, std::make_shared<Container>(), std::move(name), position);
}

Clip& addClip(const Studio& studio, Container& parent, std::string name, int frames, Point position) {
    Clip& clip = addNamed(parent, std::make_shared<Clip>(studio.stage), std::move(name), position);
    clip.setTotalFrames(frames);
    clip.stop();
    return clip;
}

Animation& addAnimation(const Studio& studio, Container& parent, Point position) {
    return addNamed(parent, std::make_shared<Animation>(studio.stage.scheduler()), {}, position);
}

Clip& addInstance(const Studio& studio, Container& parent, std::string_view family, std::string name, Point position) {
    return addNamed(parent, studio.instance(family), std::move(name), position);
}

Shape& addShape(const Studio& studio, Container& parent, const Canvas& canvas, Point position) {
    return addNamed(parent, std::make_shared<Shape>(drawingOf(studio, canvas)), {}, position);
}

Shape& addFitted(const Studio& studio, Container& parent, const Canvas& canvas, const Rect& rect) {
    return addFitted(parent, drawingOf(studio, canvas), rect);
}

Shape& addPicture(const Studio& studio, Container& parent, const std::string& path, const Rect& rect) {
    return addFitted(parent, studio.drawings.file(path), rect);
}

TextField& addField(Container& parent, std::string name, const Rect& rect, const TextStyle& style, std::string text) {
    return addNamed(parent, std::make_shared<TextField>(rect.width, rect.height, style, std::move(text)),
                    std::move(name), rect.topLeft());
}

TextField& addText(Container& parent, const Rect& rect, const TextStyle& style, std::string text) {
    // Without a name, as nothing is meant to look the field up and rewrite it.
    TextField& field = addField(parent, {}, rect, style, std::move(text));
    field.setTouchable(false);
    return field;
}

} // namespace zingaroo::art
