#pragma once

#include "runtime/display/container.h"

namespace zingaroo::harness {

/// Follows instance names joined by dots. Each step finds the nearest descendant of that name that exists on its
/// parent's frame, so levels may be skipped. Null if a step finds none.
DisplayObject* findByPath(Container& from, std::string_view path);

/// The full path of every named object in `from` that is shown.
std::vector<std::string> shownPaths(const Container& from);

/// Whether a press that landed on `hit` went to `target`, to something inside it, or to the control that it labels.
bool reaches(const DisplayObject& target, DisplayObject* hit);

} // namespace zingaroo::harness
