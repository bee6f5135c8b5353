#pragma once

#include <array>
#include <string_view>
#include <vector>

// Pitches are MIDI numbers (60 is C4, middle C); a pitch class is 0 (C) to 11 (B); intervals are semitones.
// The parse functions throw std::invalid_argument.
namespace zingaroo::art {

struct Key {
    int tonic = 0;              ///< A pitch class.
    std::array<int, 7> scale{}; ///< The intervals of degrees 1 to 7 above the tonic.

    bool contains(int pitch) const;
};

struct Chord {
    int root = 0;               ///< A pitch class.
    std::vector<int> intervals; ///< Root, third, fifth and perhaps a sixth or seventh.

    bool contains(int pitch) const;
};

/// The lowest pitch of the class that is not below `floor`.
int pitchAtOrAbove(int pitchClass, int floor);

/// Reads "C4", "F#5" or "Bb2".
int parsePitch(std::string_view text);

/// Reads "C", "F#m" or "Bbmaj7".
Chord parseChord(std::string_view text);

/// Reads a tonic such as "Eb" and a mode such as "dorian".
Key parseKey(std::string_view tonic, std::string_view mode);

} // namespace zingaroo::art
