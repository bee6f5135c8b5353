#include "platform/paint/parallel.h"

#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <future>

namespace zingaroo::platform {
namespace {

// Each thread keeps fonts and a heap of its own, and more would hardly be quicker.
constexpr std::size_t mostThreads = 6;

/// Shared with the threads, since one may start only when the others have done everything.
struct Batch {
    std::vector<std::packaged_task<void()>> tasks;
    std::atomic<std::size_t> next = 0;

    void work() {
        for (std::size_t index = next++; index < tasks.size(); index = next++)
            tasks[index]();
    }
};

QThreadPool& pool() {
    // It must be Qt's own. On any other thread QPainter shares out every few rows of a fill among that pool, which
    // takes several times as long as the fill.
    static QThreadPool& limited = []() -> QThreadPool& {
        QThreadPool& global = *QThreadPool::globalInstance();
        global.setMaxThreadCount(std::min<int>(global.maxThreadCount(), mostThreads) + int{besideThreads});
        return global;
    }();
    return limited;
}

/// A pool of its own, so that the chores never hold up the painting's threads.
QThreadPool& chores() {
    static QThreadPool& one = []() -> QThreadPool& {
        // Never destroyed: a chore may still run while the statics go at the program's end.
        auto* pool = new QThreadPool;
        pool->setMaxThreadCount(1);
        return *pool;
    }();
    return one;
}

} // namespace

void runInParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    const auto batch = std::make_shared<Batch>();
    std::vector<std::future<void>> results;
    for (std::size_t index = 0; index < count; ++index)
        results.push_back(batch->tasks.emplace_back([&job, index] { job(index); }).get_future());

    // A job that only waited for jobs of its own could leave no thread to do them.
    const bool takesPart = pool().contains(QThread::currentThread());
    for (std::size_t thread = takesPart ? 1 : 0; thread < std::min(count, mostThreads); ++thread)
        pool().start([batch] { batch->work(); });
    if (takesPart)
        batch->work();

    // All must have ended before anything is thrown, since they use what the caller holds.
    for (const std::future<void>& result : results)
        result.wait();
    for (std::future<void>& result : results)
        result.get();
}

void runBeside(std::function<void()> job) {
    pool().start(std::move(job));
}

void runChore(std::function<void()> job) {
    chores().start(std::move(job));
}

} // namespace zingaroo::platform
