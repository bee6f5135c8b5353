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

} // namespace zingaroo::platform
