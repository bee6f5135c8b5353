#pragma once

#include "runtime/display/stage.h"

namespace zingaroo::survival {

/// Something on the screen that answers a tap, and a point at which a tap reaches it.
struct Control {
    /// Its name after those of all that it lies in, each with a dot in front.
    std::string path;
    Point point;
};

std::vector<Control> reachableControls(const Stage& stage);

} // namespace zingaroo::survival
