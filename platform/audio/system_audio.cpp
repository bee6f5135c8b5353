/*
 * Divides the work among three threads: the caller starts sounds, one thread runs the speaker, and
 * a reader loads long files. A short file goes into the mixer as a complete voice. For a long one
 * a waiting voice goes in first, and a queue carries its file name to the reader, which supplies
 * the recording later. No lock is held while a file is read.
 */
#include "platform/audio/system_audio.h"

#include "platform/audio/speaker.h"
#include "platform/storage/atomic_file.h"

#include <QEventLoop>
#include <QThread>

namespace zingaroo::platform {
namespace {

// Longer files are read beside the game's thread: a machine's music, at several megabytes, takes some milliseconds to
// read and decode, while a sound effect is read in a few hundred microseconds and should not begin late.
constexpr std::uintmax_t longestReadAtOnce = 1 << 20;

} // namespace

SystemAudio::SystemAudio(std::filesystem::path soundFolder, Log& log, std::function<void()> started)
    : soundFolder_(std::move(soundFolder)), log_(log), thread_(QThread::create([this, started = std::move(started)] {
          // Made on this thread, so that its timer runs in the event loop below, and destroyed
          // here once `stop` ends that loop.
          Speaker speaker(mixer_, log_);
          if (started)
              started();
          QEventLoop().exec();
      })) {
    thread_->setObjectName("audio");
    thread_->start();
    reader_ = std::thread([this] { readLongRecordings(); });
}

SystemAudio::~SystemAudio() {
    stop();
}

// May run twice, as the destructor calls it again: a joined reader is passed over, and a finished
// thread is not waited for.
void SystemAudio::stop() {
    {
        const std::scoped_lock lock(readingMutex_);
        // Set under the lock, so that the reader cannot miss it between testing its condition and
        // going to sleep.
        reading_ = false;
        readings_.clear();
    }
    readingWanted_.notify_all();
    if (reader_.joinable())
        reader_.join();
    thread_->quit();
    thread_->wait();
}

std::shared_ptr<SoundChannel> SystemAudio::start(const Sound& sound, const Playback& playback) {
    std::error_code unknown;
    // If the size cannot be found, the file counts as short, and `load` deals with it at once.
    if (sound.file.empty() || std::filesystem::file_size(soundFolder_ / sound.file, unknown) <= longestReadAtOnce ||
        unknown)
        return mixer_.start(load(sound.file), playback);
    auto voice = mixer_.startAwaiting(playback);
    {
        const std::scoped_lock lock(readingMutex_);
        // Once stopped, it stays silent.
        if (reading_)
            readings_.push_back({sound.file, voice});
    }
    readingWanted_.notify_all();
    return voice;
}

void SystemAudio::readLongRecordings() {
    std::unique_lock lock(readingMutex_);
    while (true) {
        readingWanted_.wait(lock, [this] { return !reading_ || !readings_.empty(); });
        if (!reading_)
            return;
        Reading reading = std::move(readings_.front());
        readings_.pop_front();
        // Unlocked for the slow part, so that `start` can queue more meanwhile.
        lock.unlock();
        mixer_.supply(*reading.voice, load(reading.file));
        lock.lock();
    }
}

Recording SystemAudio::load(const std::string& file) {
    if (file.empty())
        return {};
    {
        const std::scoped_lock lock(unplayableMutex_);
        if (unplayable_.contains(file))
            return {};
    }
    const FileContent content = readFile(soundFolder_ / file);
    if (auto recording = content.status == FileContent::Status::Read ? decodeWav(content.text) : std::nullopt)
        return *std::move(recording);
    const std::scoped_lock lock(unplayableMutex_);
    // Both threads may fail on the same file at once, but only the first to insert it writes to
    // the log.
    if (unplayable_.insert(file).second)
        log_.write("audio: " + (soundFolder_ / file).string() + " is missing or cannot be read");
    return {};
}

} // namespace zingaroo::platform
