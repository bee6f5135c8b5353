#pragma once

#include "runtime/device/random.h"

namespace zingaroo::platform {

/// A random source seeded with 256 bits of the system's entropy, so that no two runs are alike.
SeededRandom systemSeededRandom();

} // namespace zingaroo::platform
