#pragma once

#include "platform/audio/mixer.h"
#include "runtime/device/log.h"

#include <filesystem>
#include <functional>
#include <set>

class QThread;

namespace zingaroo::platform {

/// Plays the recordings of a folder on the default audio device, from a thread of its own so that a slow frame is not
/// heard. A recording is in memory only while it plays. Without a device, or without the file, a sound is silent, and
/// the log says so once.
class SystemAudio final : public Audio {
public:
    /// `log` is written to from both threads. `started` runs once on the audio thread, as soon as the audio libraries
    /// have made the statics that they keep until the process ends: what it registers with `std::atexit` runs before
    /// those are destroyed.
    SystemAudio(std::filesystem::path soundFolder, Log& log, std::function<void()> started = {});
    ~SystemAudio() override;

    /// Ends the audio thread, and with it every sound. May be called from any thread but the audio thread.
    void stop();

    std::shared_ptr<SoundChannel> start(const Sound& sound, const Playback& playback) override;
    void setGlobalVolume(double volume) override { mixer_.setGlobalVolume(volume); }

private:
    Recording load(const std::string& file);

    std::filesystem::path soundFolder_;
    Log& log_;
    std::set<std::string> unplayable_;
    Mixer mixer_;
    std::unique_ptr<QThread> thread_;
};

} // namespace zingaroo::platform
