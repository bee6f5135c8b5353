/*
 * Walks the visible display tree and lists the controls that a tap at their middle would really
 * reach.
 */
#include "tests/survival/controls.h"

#include "runtime/display/container.h"
#include "runtime/display/text_field.h"

namespace zingaroo::survival {
namespace {

// Recurses up to the root; unnamed objects add nothing, so a in an unnamed box in b gives ".b.a".
std::string pathOf(const DisplayObject* object) {
    return !object ? "" : pathOf(object->parent()) + (object->name().empty() ? "" : "." + object->name());
}

void gather(const Stage& stage, const Container& container, std::vector<Control>& controls) {
    for (const auto& child : container.children()) {
        // Skips everything inside a hidden container as well.
        if (!child->visible() || !child->present())
            continue;
        const auto* field = dynamic_cast<const TextField*>(child.get());
        if (child->onTap || (field && field->editable())) {
            const Point middle = child->toStage().map(child->touchBounds().centre());
            // Something on top may take the tap, or a part inside the control, which controlOf
            // traces back to it. Only the middle is tried.
            DisplayObject* hit = stage.hitTest(middle);
            if (hit == child.get() || Stage::controlOf(hit) == child.get())
                controls.push_back({pathOf(child.get()), middle});
        }
        if (const auto* inner = dynamic_cast<const Container*>(child.get()))
            gather(stage, *inner, controls);
    }
}

} // namespace

std::vector<Control> reachableControls(const Stage& stage) {
    std::vector<Control> controls;
    gather(stage, stage.root(), controls);
    return controls;
}

} // namespace zingaroo::survival
