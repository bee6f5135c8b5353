/*
 * Looks up display objects by dotted names, lists those that are shown and judges whether a press
 * arrived at its target. A lookup goes through present containers breadth first, one step for each
 * name, while the listing goes depth first and leaves out invisible branches too. So `findByPath`
 * can return an object that `shownPaths` does not list.
 */
#include "tests/harness/paths.h"

#include "runtime/display/stage.h"

namespace zingaroo::harness {
namespace {

// Breadth first, so the shallowest match wins, and among equals the first in child order. An
// absent child hides all below it.
DisplayObject* nearestPresent(const Container& from, std::string_view name) {
    std::vector<const Container*> queue{&from};
    // Goes by index because `push_back` may move the vector's contents.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->children()) {
            if (!child->present())
                continue;
            if (child->name() == name)
                return child.get();
            if (const auto* container = dynamic_cast<const Container*>(child.get()))
                queue.push_back(container);
        }
    }
    return nullptr;
}

void gatherPaths(const Container& container, const std::string& prefix, std::vector<std::string>& paths) {
    for (const auto& child : container.children()) {
        if (!child->visible() || !child->present())
            continue;
        const bool named = !child->name().empty();
        if (named)
            paths.push_back(prefix + child->name());
        // An unnamed container adds no step: a "b" inside an unnamed child of "a" is listed as
        // "a.b".
        if (const auto* inner = dynamic_cast<const Container*>(child.get()))
            gatherPaths(*inner, named ? prefix + child->name() + "." : prefix, paths);
    }
}

bool isWithin(const DisplayObject* object, const DisplayObject* ancestor) {
    while (object && object != ancestor)
        object = object->parent();
    return object != nullptr;
}

} // namespace

// For "embedSWF.spin_btn" the second name is sought below the nearest "embedSWF" only; there is no
// return to a farther one. An empty step, as in "a..b", gives null.
DisplayObject* findByPath(Container& from, std::string_view path) {
    const std::size_t dot = path.find('.');
    const std::string_view name = path.substr(0, dot);
    DisplayObject* found = name.empty() ? nullptr : nearestPresent(from, name);
    if (dot == std::string_view::npos)
        return found;
    auto* container = dynamic_cast<Container*>(found);
    return container ? findByPath(*container, path.substr(dot + 1)) : nullptr;
}

std::vector<std::string> shownPaths(const Container& from) {
    std::vector<std::string> paths;
    gatherPaths(from, "", paths);
    return paths;
}

bool reaches(const DisplayObject& target, DisplayObject* hit) {
    if (isWithin(hit, &target))
        return true;
    // The press missed the target, which may still be a mere label. One with an `onTap` of its own
    // is no label, so it must have been hit itself.
    const DisplayObject* control = Stage::controlOf(hit);
    if (!control || target.onTap)
        return false;
    // A label lies inside its control, or lets touches through to one beside it.
    return isWithin(&target, control) || (!target.touchable() && control->parent() == target.parent());
}

} // namespace zingaroo::harness
