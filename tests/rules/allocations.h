#pragma once

#include <cstddef>

namespace zingaroo {

/// How often this thread has taken memory from the heap. Only differences mean anything.
std::size_t allocationCount();

} // namespace zingaroo
