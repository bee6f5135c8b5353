/*
 * Turns the names of notes, chords and keys into numbers and tests pitches against them. The
 * parsers share one reader, which takes the letter and accidental off the front of a view; what is
 * left must then be an octave, a chord quality or nothing. Chords and keys fold the result into a
 * pitch class, while a note keeps it unfolded.
 */
#include "art/sound/theory.h"

#include "art/sound/words.h"

#include <algorithm>
#include <map>

namespace zingaroo::art {
namespace {

int pitchClassOf(int pitch) {
    // The remainder takes the sign of the dividend, so -1 stays -1 until the shift makes it 11.
    return (pitch % 12 + 12) % 12;
}

/// Removes a letter and its accidental from the text. Gives -1 for Cb and 12 for B#, which cross the octave.
int takeNoteName(std::string_view& text) {
    // The index in this string is the semitone above C: D is 2, E 4, F 5 and B 11.
    const auto letter = text.empty() ? text.npos : std::string_view("C D EF G A B").find(text.front());
    if (letter == text.npos)
        reject("not a note name", text);
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    if (accidental != 0)
        text.remove_prefix(1);
    return static_cast<int>(letter) + accidental;
}

} // namespace

bool Key::contains(int pitch) const {
    return std::ranges::count(scale, pitchClassOf(pitch - tonic)) > 0;
}

bool Chord::contains(int pitch) const {
    // Intervals must stay below 12, since they are compared with a pitch class; a ninth written as
    // 14 would never match.
    return std::ranges::count(intervals, pitchClassOf(pitch - root)) > 0;
}

int pitchAtOrAbove(int pitchClass, int floor) {
    // Class 0 with floor 61 adds 11 and gives 72; a floor already of the class adds 0.
    return floor + pitchClassOf(pitchClass - floor);
}

int parsePitch(std::string_view text) {
    std::string_view octave = text;
    const int name = takeNoteName(octave);
    if (octave.size() != 1 || octave.front() < '0' || octave.front() > '8')
        reject("a note needs an octave from 0 to 8", text);
    // The unfolded name carries across the octave: B#3 is 12 * 4 + 12 = 60, the same as C4, and
    // Cb4 is 59.
    return 12 * (octave.front() - '0' + 1) + name;
}

Chord parseChord(std::string_view text) {
    static const std::map<std::string_view, std::vector<int>> qualities = {
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},      {"sus", {0, 5, 7}},    {"6", {0, 4, 7, 9}},
        {"m6", {0, 3, 7, 9}},    {"7", {0, 4, 7, 10}},  {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}},
        {"m7b5", {0, 3, 6, 10}}, {"dim7", {0, 3, 6, 9}}};
    std::string_view quality = text;
    // "Bbmaj7" gives root 11 - 1 = 10 and leaves "maj7" to look up.
    const int root = pitchClassOf(takeNoteName(quality));
    if (!qualities.contains(quality))
        reject("unknown chord", text);
    return {root, qualities.at(quality)};
}

Key parseKey(std::string_view tonic, std::string_view mode) {
    static const std::map<std::string_view, std::array<int, 7>> modes = {{"major", {0, 2, 4, 5, 7, 9, 11}},
                                                                         {"minor", {0, 2, 3, 5, 7, 8, 10}},
                                                                         {"dorian", {0, 2, 3, 5, 7, 9, 10}},
                                                                         {"mixolydian", {0, 2, 4, 5, 7, 9, 10}},
                                                                         {"hijaz", {0, 1, 4, 5, 7, 8, 10}}};
    std::string_view rest = tonic;
    const int pitchClass = pitchClassOf(takeNoteName(rest));
    if (!rest.empty())
        reject("not a note name", tonic);
    if (!modes.contains(mode))
        reject("unknown mode", mode);
    return {pitchClass, modes.at(mode)};
}

} // namespace zingaroo::art
