#include "platform/audio/system_audio.h"

#include "platform/audio/speaker.h"
#include "platform/storage/atomic_file.h"

#include <QEventLoop>
#include <QThread>

namespace zingaroo::platform {

SystemAudio::SystemAudio(std::filesystem::path soundFolder, Log& log, std::function<void()> started)
    : soundFolder_(std::move(soundFolder)), log_(log), thread_(QThread::create([this, started = std::move(started)] {
          Speaker speaker(mixer_, log_);
          if (started)
              started();
          QEventLoop().exec();
      })) {
    thread_->setObjectName("audio");
    thread_->start();
}

SystemAudio::~SystemAudio() {
    stop();
}

void SystemAudio::stop() {
    thread_->quit();
    thread_->wait();
}

std::shared_ptr<SoundChannel> SystemAudio::start(const Sound& sound, const Playback& playback) {
    return mixer_.start(load(sound.file), playback);
}

Recording SystemAudio::load(const std::string& file) {
    if (file.empty() || unplayable_.contains(file))
        return {};
    const FileContent content = readFile(soundFolder_ / file);
    if (auto recording = content.status == FileContent::Status::Read ? decodeWav(content.text) : std::nullopt)
        return *std::move(recording);
    unplayable_.insert(file);
    log_.write("audio: " + (soundFolder_ / file).string() + " is missing or cannot be read");
    return {};
}

} // namespace zingaroo::platform
