#pragma once

#include "art/sound/audio.h"

namespace zingaroo::art {

/// Adds the reverberation of `send` to `mix`, which is stereo and as long. As `room` goes from 0 to 1 it grows from
/// nothing to a hall that rings for two seconds.
void addReverb(Audio& mix, const Channel& send, double room);

} // namespace zingaroo::art
