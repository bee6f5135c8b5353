#pragma once

#include <unistd.h>

#include <cstdint>
#include <fstream>

namespace zingaroo::harness {

/// Whether memory that the process lets go shows in `residentBytes` soon after. The address sanitizer holds freed
/// memory back for a while, so that what the process holds tells nothing then.
#ifdef __SANITIZE_ADDRESS__
inline constexpr bool memoryGoesBack = false;
#else
inline constexpr bool memoryGoesBack = true;
#endif

/// The memory of this process that is in use, shared or not, in bytes.
inline std::int64_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t pages = 0;
    std::int64_t resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

} // namespace zingaroo::harness
