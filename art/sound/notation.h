#pragma once

#include "art/sound/score.h"

// What stands between the bar lines.
namespace zingaroo::art {

struct WrittenBar {
    Location where;
    std::vector<std::string> steps;
};

/// A part as written: its bars repeat until they fill the range.
struct Pattern {
    std::vector<WrittenBar> bars;
    int stepsPerBar = 0;
    int firstBar = 0; ///< Counted from 0.
    int barCount = 0;
    Voice voice;
};

/// Works out the pattern's notes under the sound's chords. Throws ScoreError for a bar of the wrong length, a step
/// that cannot be read, and a note that is held on a beat against its chord.
std::vector<Note> realise(const Pattern& pattern, const Sound& sound, const Key& key);

} // namespace zingaroo::art
