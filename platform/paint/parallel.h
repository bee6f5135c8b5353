#pragma once

#include <cstddef>
#include <functional>

namespace zingaroo::platform {

/// Calls `job` with each index below `count`, the lower ones first, on several threads, and waits for them all.
/// What a job throws is thrown from here. A job may call this in turn.
void runInParallel(std::size_t count, const std::function<void(std::size_t)>& job);

/// Starts `job` on a thread of its own and returns at once. As many as this may run at a time without keeping the
/// jobs of `runInParallel` waiting for a thread.
inline constexpr std::size_t besideThreads = 2;
void runBeside(std::function<void()> job);

/// Starts `job` on the one thread of the painting's chores, after those started before it, and returns at once: work
/// that no frame waits for, such as letting go of large rasters, whose memory the system takes back slowly.
void runChore(std::function<void()> job);

/// Lets go of `held` as a chore. What nothing else holds is then freed there.
template <class Held>
void letGoAside(Held held) {
    runChore([held = std::move(held)]() mutable { held = {}; });
}

} // namespace zingaroo::platform
