#pragma once

#include "art/studio.h"

namespace zingaroo::art {

/// The dialog of a request that did not reach the server, with `retrybtn`. The main screen has one as well.
void drawRetryDialog(const Studio& studio, Clip& clip);

} // namespace zingaroo::art
