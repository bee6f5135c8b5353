#pragma once

#include "platform/storage/file_descriptor.h"

#include <QSocketNotifier>

namespace zingaroo::platform {

/// While it lives, SIGTERM, SIGINT and SIGHUP end the event loop with code 0, as closing the window does. One that
/// arrives before the loop runs is kept until then. There is at most one of these.
class QuitSignals {
public:
    QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
    ~QuitSignals();

private:
    FileDescriptor arrivals_;
    QSocketNotifier notifier_;
};

} // namespace zingaroo::platform
