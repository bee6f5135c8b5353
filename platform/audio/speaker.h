#pragma once

#include "platform/audio/mixer.h"
#include "runtime/device/log.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QIODevice>
#include <QPointer>
#include <QTimer>

class QAudioSink;

namespace zingaroo::platform {

/// Feeds a mix to the default audio device, from the event loop of the thread that makes it.
///
/// It holds the device only while there has lately been something to hear. Otherwise, and where there is no device,
/// it lets the sounds run on by the clock.
class Speaker {
public:
    Speaker(Mixer& mixer, Log& log);
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

private:
    void tick();
    void open();
    void close();
    void giveUpForNow();
    bool working() const;
    void feed();

    Mixer& mixer_;
    Log& log_;
    std::unique_ptr<QAudioSink> sink_;
    QPointer<QIODevice> stream_; ///< The sink's, which deletes it when the device goes away.
    std::vector<std::int16_t> block_;
    QDeadlineTimer restAt_;
    QDeadlineTimer retryAt_;
    QElapsedTimer sinceTick_;
    QTimer timer_;
    bool failureLogged_ = false;
};

} // namespace zingaroo::platform
