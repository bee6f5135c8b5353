#pragma once

#include "platform/audio/mixer.h"
#include "runtime/device/log.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

class QThread;

namespace zingaroo::platform {

/// Plays the recordings of a folder on the default audio device, from a thread of its own so that a slow frame is not
/// heard. A recording is in memory only while it plays. A long one, such as a machine's music, is read on a third
/// thread, so that no frame waits for it, and begins when it has been read. Without a device, or without the file, a
/// sound is silent, and the log says so once.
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
    struct Reading {
        std::string file;
        std::shared_ptr<Voice> voice;
    };

    /// From either thread.
    Recording load(const std::string& file);
    void readLongRecordings();

    std::filesystem::path soundFolder_;
    Log& log_;
    std::mutex unplayableMutex_;
    std::set<std::string> unplayable_;
    Mixer mixer_;
    std::unique_ptr<QThread> thread_;

    std::mutex readingMutex_;
    std::condition_variable readingWanted_;
    std::deque<Reading> readings_;
    bool reading_ = true;
    std::thread reader_;
};

} // namespace zingaroo::platform
