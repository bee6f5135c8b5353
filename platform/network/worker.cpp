/*
 * Passes jobs to a second thread's event loop through an object that lives there, until
 * destruction begins.
 */
#include "platform/network/worker.h"

namespace zingaroo::platform {

Worker::Worker() : home_(new QObject) {
    home_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, home_, &QObject::deleteLater);
    thread_.start();
}

Worker::~Worker() {
    // Jobs already queued may still be reached before the loop quits; this flag makes them do
    // nothing.
    thread_.requestInterruption();
    thread_.quit();
    thread_.wait();
}

void Worker::run(std::function<void()> job) {
    auto unlessEnding = [this, job = std::move(job)] {
        if (!thread_.isInterruptionRequested())
            job();
    };
    QMetaObject::invokeMethod(home_, std::move(unlessEnding), Qt::QueuedConnection);
}

} // namespace zingaroo::platform
