#pragma once

#include "engine/rules/draw.h"
#include "runtime/device/device.h"

#include <deque>
#include <utility>

namespace zingaroo::harness {

/// Something that went outward: its kind is "page", "placement", "purchase", "notification", "url" or "sound".
struct Event {
    std::string kind;
    std::string value;

    bool operator==(const Event&) const = default;
};

using Events = std::vector<Event>;

class VirtualClock final : public Clock {
public:
    explicit VirtualClock(std::int64_t startSeconds) : start_(startSeconds) {}

    std::int64_t millisecondsSinceEpoch() const override { return start_ * 1000 + std::llround(elapsed * 1000); }
    int timeZoneOffsetMinutes() const override { return offsetMinutes; }

    double elapsed = 0;
    int offsetMinutes = 0;

private:
    std::int64_t start_;
};

class RecordingAudio final : public Audio {
public:
    struct Channel final : SoundChannel {
        void stop() override { stopped = true; }
        void setVolume(double newVolume) override { volume = newVolume; }
        double position() const override { return 0; }

        Sound sound;
        double volume = 1;
        bool stopped = false;
    };

    explicit RecordingAudio(Events& events) : events_(events) {}

    std::shared_ptr<SoundChannel> start(const Sound& sound, const Playback& playback) override {
        events_.push_back({"sound", sound.name});
        auto channel = std::make_shared<Channel>();
        channel->sound = sound;
        channel->volume = playback.volume;
        return latest[sound.name] = channel;
    }
    void setGlobalVolume(double volume) override { globalVolume = volume; }

    double globalVolume = 1;
    /// The last playing of each sound, by its name.
    std::map<std::string, std::shared_ptr<Channel>> latest;

private:
    Events& events_;
};

class FakeApplication final : public Application {
public:
    explicit FakeApplication(ScreenSize size) : size_(size) {}

    void listen(ApplicationEvents events) override { listener = std::move(events); }
    void setFrameRate(int framesPerSecond) override { frameRate = framesPerSecond; }
    void setKeepAwake(bool awake) override { keepsAwake = awake; }
    void hintCollectionPause(double) override {}
    void exit(int code) override { exitCode = code; }
    /// As the window's close button does: the game ends the program, or asks first.
    void close() {
        if (listener.close)
            listener.close();
        else
            exitCode = 0;
    }
    /// As the platform does once the program's event loop has stopped.
    void end() {
        if (listener.end)
            listener.end();
    }
    ScreenSize fullScreenSize() const override { return size_; }
    std::string cpuArchitecture() const override { return architecture; }
    std::string operatingSystem() const override { return "Linux"; }

    ApplicationEvents listener;
    int frameRate = 30;
    bool keepsAwake = true;
    std::optional<int> exitCode;
    std::string architecture = "x86";

private:
    ScreenSize size_;
};

/// Keeps the lines for a test to read, or passes them on.
class RecordingLog final : public Log {
public:
    explicit RecordingLog(Log* forward) : forward_(forward) {}

    void write(std::string_view line) override {
        if (forward_)
            forward_->write(line);
        else
            text.append(line).push_back('\n');
    }

    std::string text;

private:
    Log* forward_;
};

/// Leaves the stops to chance unless a spin has been scripted.
class ScriptedStops final : public StopSource {
public:
    ReelStops spin(int reel, const Weights& weights, Random& random) override {
        weightsInForce = weights;
        if (reel == 1) {
            ++spinsStarted;
            current_.reset();
            if (!script.empty()) {
                current_ = script.front();
                script.pop_front();
            }
        }
        return latest.at(reel - 1) = current_ ? current_->at(reel - 1) : StopSource::spin(reel, weights, random);
    }

    /// The next spins to start, in order.
    std::deque<SpinStops> script;
    /// Those of the last spin.
    Weights weightsInForce{};
    SpinStops latest;
    int spinsStarted = 0;

private:
    std::optional<SpinStops> current_;
};

} // namespace zingaroo::harness
