#pragma once

#include "runtime/device/random.h"

#include <initializer_list>
#include <iterator>

namespace zingaroo::survival {

/// The choices of a random player. The same seed gives the same ones.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : random_(seed) {}

    /// Both included.
    int between(int least, int most) { return random_.randomRange(least, most); }
    bool percent(int chance) { return between(1, 100) <= chance; }
    bool oneIn(int odds) { return between(1, odds) == 1; }

    template <class Range>
    auto pick(const Range& choices) {
        return *std::next(std::begin(choices), between(0, static_cast<int>(std::size(choices)) - 1));
    }
    template <class Choice>
    Choice oneOf(std::initializer_list<Choice> choices) {
        return pick(choices);
    }

private:
    SeededRandom random_;
};

} // namespace zingaroo::survival
