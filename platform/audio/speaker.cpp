#include "platform/audio/speaker.h"

#include <QAudioSink>
#include <QMediaDevices>

#include <utility>

namespace zingaroo::platform {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::microseconds latency = 60ms;
// Silence that goes first, since the start of a new stream can get lost.
constexpr std::chrono::microseconds leadIn = 20ms;
constexpr auto feedInterval = 10ms;
constexpr auto restInterval = 25ms;
// Without a device nothing is heard until it is tried again, so the sounds run on by the clock in longer steps.
constexpr auto absentInterval = 250ms;
// Longer than the pauses of ordinary play, since some devices swallow the first moment after they are opened.
constexpr auto silenceBeforeRest = 15s;
constexpr auto retryDelay = 5s;

QAudioFormat mixFormat() {
    QAudioFormat format;
    format.setSampleRate(audioFramesPerSecond);
    format.setChannelConfig(QAudioFormat::ChannelConfigStereo);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

} // namespace

Speaker::Speaker(Mixer& mixer, Log& log) : mixer_(mixer), log_(log) {
    sinceTick_.start();
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.callOnTimeout([this] { tick(); });
    timer_.start(restInterval);
    // Finding the device is slow the first time, and the first sound should not wait for that.
    open();
}

Speaker::~Speaker() = default;

void Speaker::tick() {
    const qint64 milliseconds = sinceTick_.restart();
    if (mixer_.audible()) {
        restAt_.setRemainingTime(silenceBeforeRest);
        if (!sink_ && retryAt_.hasExpired())
            open();
    }
    if (!sink_) {
        mixer_.skip(static_cast<std::size_t>(milliseconds * audioFramesPerSecond / 1000));
        // From now on a new sound tries the device again, and should find it at once.
        if (retryAt_.hasExpired() && timer_.intervalAsDuration() != restInterval)
            timer_.setInterval(restInterval);
    } else if (!working())
        giveUpForNow();
    else if (restAt_.hasExpired())
        close();
    else
        feed();
}

void Speaker::open() {
    if (const QAudioDevice device = QMediaDevices::defaultAudioOutput(); !device.isNull()) {
        sink_ = std::make_unique<QAudioSink>(device, mixFormat());
        sink_->setBufferSize(mixFormat().bytesForDuration(latency.count()));
        stream_ = sink_->start();
    }
    if (!working()) {
        giveUpForNow();
        return;
    }
    stream_->write(QByteArray(mixFormat().bytesForDuration(leadIn.count()), '\0'));
    failureLogged_ = false;
    restAt_.setRemainingTime(silenceBeforeRest);
    timer_.setInterval(feedInterval);
}

void Speaker::close() {
    sink_.reset();
    timer_.setInterval(restInterval);
}

void Speaker::giveUpForNow() {
    close();
    retryAt_.setRemainingTime(retryDelay);
    timer_.setInterval(absentInterval);
    if (!std::exchange(failureLogged_, true))
        log_.write("audio: no device to play on; the game is silent");
}

bool Speaker::working() const {
    return sink_ && stream_ && sink_->state() != QAudio::StoppedState;
}

void Speaker::feed() {
    const QAudioFormat format = sink_->format();
    const qint32 frames = std::min(format.framesForBytes(static_cast<qint32>(sink_->bytesFree())),
                                   format.framesForDuration(latency.count()));
    if (frames <= 0)
        return;
    block_.resize(2 * static_cast<std::size_t>(frames));
    mixer_.mix(block_);
    stream_->write(reinterpret_cast<const char*>(block_.data()), format.bytesForFrames(frames));
}

} // namespace zingaroo::platform
