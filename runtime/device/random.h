#pragma once

#include <cstdint>
#include <random>

namespace zingaroo {

class Random {
public:
    virtual ~Random() = default;

    /// Uniform in [0, 1).
    virtual double next() = 0;

    /// A whole number from `min` to `max` inclusive, each equally likely.
    int randomRange(int min, int max) { return static_cast<int>(next() * (max - min + 1)) + min; }
};

/// The same seed gives the same numbers with every compiler and library.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    explicit SeededRandom(std::seed_seq& seed) : engine_(seed) {}

    double next() override { return static_cast<double>(engine_() >> 11) * 0x1p-53; }

private:
    std::mt19937_64 engine_;
};

} // namespace zingaroo
