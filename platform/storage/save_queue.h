#pragma once

#include <QObject>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace zingaroo::platform {

enum class Saving {
    Waited, ///< Each save is done before the flush returns. For tests that read the files at once.
    Behind, ///< Saves are done on a thread of their own, so that no frame waits for the device.
};

/// Runs saves one after another in the order that they are given, and tells each one's result on the thread that
/// made the queue. Behind, the results come through that thread's event loop, and its end waits for every save.
///
/// A save that still waits when a newer one of the same file is given is dropped, untold, and the newer one takes its
/// turn at the back: so the queue holds at most one waiting save a file, however slow the device, and no save is ever
/// written before one that was given earlier. A file's saves are written, and told, in the order that they were given.
class SaveQueue {
public:
    explicit SaveQueue(Saving saving);
    SaveQueue(const SaveQueue&) = delete;
    SaveQueue& operator=(const SaveQueue&) = delete;
    ~SaveQueue();

    /// Runs `save` of `file`, and then `settle` with what it gave. `file` is only told apart from other files.
    void run(const void* file, std::function<bool()> save, std::function<void(bool saved)> settle);
    /// Waits until every save given so far is done. The results that are still to be told come later.
    void finish();

private:
    struct Job {
        const void* file;
        std::function<bool()> save;
        std::function<void(bool)> settle;
    };

    void work();

    const Saving saving_;
    /// Lives on the thread that made the queue, and takes the results there; those untold go with it.
    QObject receiver_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    bool busy_ = false;
    bool ending_ = false;
    std::thread thread_;
};

} // namespace zingaroo::platform
