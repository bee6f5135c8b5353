#pragma once

#include "art/sound/statements.h"

namespace zingaroo::art {

/// Reads the texts as one score, so that the shared effects take the key and voices of the theme before them.
/// Throws ScoreError.
std::vector<Sound> parseScore(const std::vector<ScoreText>& sources);

} // namespace zingaroo::art
