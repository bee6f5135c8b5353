/*
 * Draws eight 32-bit words from std::random_device and seeds the generator with them through a
 * seed sequence.
 */
#include "platform/system/system_random.h"

#include <algorithm>
#include <array>
#include <functional>

namespace zingaroo::platform {

SeededRandom systemSeededRandom() {
    std::random_device entropy;
    std::array<std::uint32_t, 8> words{};
    // By reference, as a std::random_device cannot be copied.
    std::ranges::generate(words, std::ref(entropy));
    std::seed_seq seed(words.begin(), words.end());
    return SeededRandom(seed);
}

} // namespace zingaroo::platform
