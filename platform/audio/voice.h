#pragma once

#include "platform/audio/recording.h"
#include "runtime/device/audio.h"

#include <algorithm>
#include <atomic>
#include <span>

namespace zingaroo::platform {

/// One playing of a recording. The game's thread uses it as a `SoundChannel`; the rest is the mixer's.
/// Every change of loudness, a stop included, is spread over 10 ms so that it does not click.
class Voice final : public SoundChannel {
public:
    Voice(Recording recording, const Playback& playback);
    /// For a recording that is still being read: silent, and not ended, until `supply` gives it.
    explicit Voice(const Playback& playback);

    /// Gives a voice made without its recording the recording, which begins at once where the playback says; an
    /// empty one ends it. Nothing if it has ended meanwhile.
    void supply(Recording recording);

    void stop() override { stopped_ = true; }
    void setVolume(double volume) override;
    double position() const override { return static_cast<double>(frame_) / audioFramesPerSecond; }

    /// Adds its next frames to `stereo`, where full scale is 1.
    void addTo(std::span<float> stereo, float globalVolume);
    /// Moves on unheard.
    void skip(std::size_t frames, float globalVolume);
    /// Ends it at once, and frees its recording however long the game holds on to the channel.
    void finish();

    bool finished() const { return passesLeft_ == 0; }
    bool repeats() const { return passesLeft_ > 1; }
    bool audible(float globalVolume) const {
        return !awaiting_ && (gain_.value_or(0) > 0 || wantedGain(globalVolume) > 0);
    }

private:
    float wantedGain(float globalVolume) const { return stopped_ ? 0 : volume_ * globalVolume; }
    void moveOn(std::size_t frames);
    void begin(double startSeconds);

    Recording recording_;
    /// While its recording is being read.
    bool awaiting_ = false;
    double startSeconds_ = 0;
    std::size_t passesLeft_;
    /// Unset until the recording's first frame is due, which needs no fading in.
    std::optional<float> gain_;
    std::atomic<std::size_t> frame_ = 0;
    std::atomic<float> volume_;
    std::atomic<bool> stopped_ = false;
};

/// The nearest volume from 0 to 1.
inline float validVolume(double volume) {
    return volume > 0 ? static_cast<float>(std::min(volume, 1.0)) : 0;
}

} // namespace zingaroo::platform
