#pragma once

#include <QCoreApplication>
#include <QThread>

#include <functional>
#include <list>
#include <memory>

namespace zingaroo::platform {

/// A thread with an event loop, for calls that may keep their caller waiting.
class Worker {
public:
    Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    /// Waits for the job under way and drops the others.
    ~Worker();

    /// Jobs run in the order given.
    void run(std::function<void()> job);

    /// Lives on the thread, and destroys its children there when the worker ends.
    QObject& home() const { return *home_; }

private:
    QThread thread_;
    QObject* home_;
};

/// The callbacks that wait for a worker's results. They never leave the game's thread, and are dropped with this.
template <class Result>
class Answers {
public:
    using Callback = std::function<void(const Result&)>;

    /// Gives a function, to be called once and on any thread, that has `done` run later on the game's.
    Callback expect(Callback done) {
        const auto place = waiting_->insert(waiting_->end(), std::move(done));
        return [owner = std::weak_ptr(waiting_), place](const Result& result) {
            const auto deliver = [owner, place, result] {
                if (const auto waiting = owner.lock()) {
                    const Callback callback = std::move(*place);
                    waiting->erase(place);
                    callback(result);
                }
            };
            QMetaObject::invokeMethod(QCoreApplication::instance(), deliver, Qt::QueuedConnection);
        };
    }

private:
    std::shared_ptr<std::list<Callback>> waiting_ = std::make_shared<std::list<Callback>>();
};

} // namespace zingaroo::platform
