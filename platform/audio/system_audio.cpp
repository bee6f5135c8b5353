#include "platform/audio/system_audio.h"

#include "platform/audio/speaker.h"
#include "platform/storage/atomic_file.h"

#include <QEventLoop>
#include <QThread>

#include <atomic>
#include <cstdlib>
#include <mutex>

namespace zingaroo::platform {
namespace {

std::atomic<QThread*> playing = nullptr;

/// The window system's library ends the process by `exit` when the display goes away. The audio libraries' statics
/// would then be destroyed under their own threads, the audio thread among them, which crashes the process. Registered
/// once the audio library has made its statics, this runs before they go: it ends the audio thread and then the
/// process, without them. The game's own objects are not destroyed by `exit` either, and every record was saved as it
/// changed, so nothing is lost that `exit` would have kept.
void stopPlayingAtExit() {
    if (QThread* thread = playing.exchange(nullptr)) {
        thread->quit();
        thread->wait();
        std::_Exit(EXIT_FAILURE);
    }
}

} // namespace

SystemAudio::SystemAudio(std::filesystem::path soundFolder, Log& log)
    : soundFolder_(std::move(soundFolder)), log_(log), thread_(QThread::create([this] {
          Speaker speaker(mixer_, log_);
          static std::once_flag registered;
          std::call_once(registered, [] { std::atexit(stopPlayingAtExit); });
          QEventLoop().exec();
      })) {
    thread_->setObjectName("audio");
    playing = thread_.get();
    thread_->start();
}

SystemAudio::~SystemAudio() {
    playing = nullptr;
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
