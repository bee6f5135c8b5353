#pragma once

#include "tests/harness/game.h"

namespace zingaroo::harness {

/// Carries out one line of the driver's input, and gives its answer as one line of JSON. See tests/drive/README.md.
std::string answer(Game& game, const std::string& line);

} // namespace zingaroo::harness
