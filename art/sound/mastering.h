#pragma once

#include "art/sound/audio.h"

namespace zingaroo::art {

/// The RMS level while the audio sounds (pauses do not count), with deep bass discounted as the ear does. Linear;
/// 0 for silence.
float loudnessOf(const Audio& audio);

/// Takes out the offset and the rumble, which use up headroom unheard.
void removeRumble(Audio& audio);

/// Cuts to `frames` and lays what was cut off over the start, where it would sound on the next time round.
void foldLoop(Audio& audio, std::size_t frames);

/// Cuts the silence before the attack and after the decay, and fades both ends to zero.
void trim(Audio& audio);

/// Brings the audio to a loudness, ducking any peak that would pass the ceiling (both linear). In a loop the ducking
/// carries across the seam.
void setLevel(Audio& audio, float loudness, float ceiling, bool loop);

} // namespace zingaroo::art
