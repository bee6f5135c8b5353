/*
 * Plays one recording into the mix block by block, with a gain that moves gradually to the wanted
 * one. `moveOn` keeps the place in the recording and the passes left, the current one included;
 * none left means ended. The game's thread only sets the atomic volume and stop flag, which take
 * effect at the next `addTo` or `skip`.
 */
#include "platform/audio/voice.h"

#include <cmath>

namespace zingaroo::platform {
namespace {

// A change from 0 to 1 takes 441 frames, and a smaller one proportionally fewer.
constexpr float gainStepPerFrame = 100.0F / audioFramesPerSecond;
constexpr float fullScale = 32768;

} // namespace

Voice::Voice(Recording recording, const Playback& playback)
    : recording_(std::move(recording)), passesLeft_(static_cast<std::size_t>(std::max(playback.loops, 1))),
      volume_(validVolume(playback.volume)) {
    begin(playback.startSeconds);
}

Voice::Voice(const Playback& playback)
    : awaiting_(true), startSeconds_(playback.startSeconds),
      passesLeft_(static_cast<std::size_t>(std::max(playback.loops, 1))), volume_(validVolume(playback.volume)) {}

void Voice::supply(Recording recording) {
    if (!awaiting_)
        return;
    awaiting_ = false;
    // A voice that the mixer has ended meanwhile must not take the recording and keep it in
    // memory.
    if (finished())
        return;
    recording_ = std::move(recording);
    begin(startSeconds_);
}

void Voice::begin(double startSeconds) {
    // Tested first, because `moveOn` divides by the number of frames.
    if (recording_.frames() == 0) {
        finish();
    } else if (startSeconds > 0) {
        const double frame = std::round(startSeconds * audioFramesPerSecond);
        // A start past the end counts as one whole pass: of three passes, two remain, from frame
        // 0.
        moveOn(static_cast<std::size_t>(std::min(frame, static_cast<double>(recording_.frames()))));
        // Starting inside a wave would click, so the sound fades in from silence.
        gain_ = 0;
    }
}

void Voice::setVolume(double volume) {
    volume_ = validVolume(volume);
}

void Voice::addTo(std::span<float> stereo, float globalVolume) {
    if (awaiting_) {
        // Nothing is added yet, but a stop still ends the voice here.
        skip(stereo.size() / 2, globalVolume);
        return;
    }
    if (!audible(globalVolume)) {
        skip(stereo.size() / 2, globalVolume);
        return;
    }
    const float wanted = wantedGain(globalVolume);
    float gain = gain_.value_or(wanted);
    // One block can span several passes: with 100 frames left and 480 asked for, it adds 100,
    // wraps to the start and goes on.
    while (stereo.size() >= 2 && !finished()) {
        const std::size_t first = frame_;
        const std::size_t count = std::min(stereo.size() / 2, recording_.frames() - first);
        for (std::size_t index = 0; index < count; ++index) {
            gain = std::clamp(wanted, gain - gainStepPerFrame, gain + gainStepPerFrame);
            const std::size_t left = (first + index) * recording_.channels;
            // In a mono recording this is the left sample again.
            const std::size_t right = left + recording_.channels - 1;
            stereo[2 * index] += gain * static_cast<float>(recording_.samples[left]) / fullScale;
            stereo[2 * index + 1] += gain * static_cast<float>(recording_.samples[right]) / fullScale;
        }
        stereo = stereo.subspan(2 * count);
        moveOn(count);
    }
    gain_ = gain;
    // A stopped voice ends only when it has faded out; the clamp reaches exactly 0.
    if (stopped_ && gain == 0)
        finish();
}

void Voice::skip(std::size_t frames, float globalVolume) {
    if (stopped_)
        finish();
    // A recording still being read begins where the playback says once it comes, however long that takes.
    if (awaiting_)
        return;
    // Nobody hears the jump, so the gain needs no ramp.
    gain_ = wantedGain(globalVolume);
    if (!finished())
        moveOn(frames);
}

void Voice::finish() {
    passesLeft_ = 0;
    recording_ = {};
}

// With 1000 frames, at frame 900 with three passes left, moving on by 250 leaves two passes and
// frame 150.
void Voice::moveOn(std::size_t frames) {
    const std::size_t reached = frame_ + frames;
    const std::size_t passesDone = reached / recording_.frames();
    if (passesDone < passesLeft_) {
        passesLeft_ -= passesDone;
        frame_ = reached % recording_.frames();
    } else {
        // Set before `finish` empties the recording, so that `position` stays at the end.
        frame_ = recording_.frames();
        finish();
    }
}

} // namespace zingaroo::platform
