/*
 * Carries a signal from its handler to the event loop through an eventfd. The handler adds to the
 * descriptor's counter, the notifier sees it become readable, and the loop exits with code 0. The
 * counter keeps a signal that comes before the loop runs.
 */
#include "platform/system/quit_signals.h"

#include <QCoreApplication>

#include <sys/eventfd.h>

#include <atomic>
#include <cerrno>
#include <csignal>

namespace zingaroo::platform {
namespace {

std::atomic<int> arrivalsDescriptor = -1;

// A handler may do next to nothing, so it only wakes the event loop.
void noteArrival(int) {
    // The handler may interrupt code that has yet to read errno after its own call.
    const int interruptedError = errno;
    ::eventfd_write(arrivalsDescriptor, 1);
    errno = interruptedError;
}

void setHandler(void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

} // namespace

QuitSignals::QuitSignals()
    : arrivals_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), notifier_(arrivals_.get(), QSocketNotifier::Read) {
    if (!arrivals_.isOpen())
        return;
    QObject::connect(&notifier_, &QSocketNotifier::activated, [this] {
        // Nothing reads the counter back to zero, so the notifier would otherwise fire again and
        // again.
        notifier_.setEnabled(false);
        QCoreApplication::exit(0);
    });
    arrivalsDescriptor = arrivals_.get();
    setHandler(noteArrival);
}

QuitSignals::~QuitSignals() {
    setHandler(SIG_DFL);
}

} // namespace zingaroo::platform
