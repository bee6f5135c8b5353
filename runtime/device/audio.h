#pragma once

#include <memory>
#include <string>

namespace zingaroo {

/// A sound of the library. A default one is silent.
struct Sound {
    std::string name; ///< Its library name ("stop1"), or the label of the frame that it lies on ("click").
    std::string file; ///< Its recording, relative to the sound folder ("candy/stop.wav").
};

struct Playback {
    double startSeconds = 0; ///< Where the first pass begins; repeats begin at 0.
    int loops = 1;           ///< How many times it plays in all.
    double volume = 1;
};

/// One playing of a sound. Letting go of it does not stop the sound.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;

    virtual void stop() = 0;
    /// From 0 to 1.
    virtual void setVolume(double volume) = 0;
    /// Seconds into the current pass.
    virtual double position() const = 0;
};

class Audio {
public:
    virtual ~Audio() = default;

    /// Never gives null, even where nothing can be heard.
    virtual std::shared_ptr<SoundChannel> start(const Sound& sound, const Playback& playback) = 0;
    /// Scales every channel, those that are playing included; from 0 to 1.
    virtual void setGlobalVolume(double volume) = 0;

    /// Plays a sound once, to its end.
    void play(const Sound& sound) { start(sound, {}); }
};

} // namespace zingaroo
