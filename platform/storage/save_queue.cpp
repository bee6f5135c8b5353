#include "platform/storage/save_queue.h"

namespace zingaroo::platform {

SaveQueue::SaveQueue(Saving saving) : saving_(saving) {
    if (saving_ == Saving::Behind)
        thread_ = std::thread([this] { work(); });
}

SaveQueue::~SaveQueue() {
    if (!thread_.joinable())
        return;
    {
        const std::scoped_lock lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void SaveQueue::run(const void* file, std::function<bool()> save, std::function<void(bool saved)> settle) {
    if (saving_ == Saving::Waited) {
        settle(save());
        return;
    }
    {
        const std::scoped_lock lock(mutex_);
        // What the newer save writes holds all that the older one would have, and the older one's turn is not kept:
        // were the newer written there, it would reach the device before saves that were given before it.
        std::erase_if(jobs_, [file](const Job& waiting) { return waiting.file == file; });
        jobs_.push_back({file, std::move(save), std::move(settle)});
    }
    changed_.notify_all();
}

void SaveQueue::finish() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void SaveQueue::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // The queue ends only when it is empty, so that every save given to it is done.
        changed_.wait(lock, [this] { return ending_ || !jobs_.empty(); });
        if (jobs_.empty())
            return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        const bool saved = job.save();
        QMetaObject::invokeMethod(
            &receiver_, [settle = std::move(job.settle), saved] { settle(saved); }, Qt::QueuedConnection);
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

} // namespace zingaroo::platform
