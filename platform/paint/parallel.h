#pragma once

#include <cstddef>
#include <functional>

namespace zingaroo::platform {

/// Calls `job` with each index below `count`, the lower ones first, on several threads, and waits for them all.
/// What a job throws is thrown from here. A job may call this in turn.
void runInParallel(std::size_t count, const std::function<void(std::size_t)>& job);

} // namespace zingaroo::platform
