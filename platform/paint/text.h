#pragma once

#include "platform/paint/raster.h"
#include "runtime/display/text_field.h"

namespace zingaroo::platform {

/// Sets a field's text, shrunk or cut to fit its box, at `scale` pixels per unit.
Raster renderText(const TextField& field, QSizeF scale);

} // namespace zingaroo::platform
