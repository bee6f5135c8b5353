#pragma once

#include "art/sound/synthesizer.h"

namespace zingaroo::art {

/// Plays, mixes and masters a sound. Throws ScoreError for a part that cannot be played.
Audio render(const Sound& sound, Synthesizer& synthesizer);

} // namespace zingaroo::art
