#pragma once

#include "runtime/geometry.h"

#include <array>

namespace zingaroo {

/// How many paylines a machine has. They are numbered from 1.
inline constexpr int maxPaylinesValue = 25;

/// One win of a spin, as the blink cycle shows it.
struct WinRecord {
    /// Per reel the row of its cell in the win, 'a' to 'c' from the top, or 'z' for a reel outside the win.
    std::array<char, 5> win{};
    Rgb color = 0;
    /// The line's number, or 0 for a scatter win.
    int box = 0;
};

/// The wins of one spin, numbered from 1 in the order they were found.
class WinRecords {
public:
    void clear() { size_ = 0; }
    void add(const WinRecord& record) { records_.at(size_++) = record; }

    /// The number that the next record gets.
    int wincount() const { return size_ + 1; }
    const WinRecord& operator[](int number) const { return records_.at(number - 1); }

private:
    /// Both scatters, and three runs of three on every line: five of a kind pays so where four and five pay nothing.
    std::array<WinRecord, 2 + 3 * maxPaylinesValue> records_;
    int size_ = 0;
};

} // namespace zingaroo
