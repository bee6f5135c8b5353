#pragma once

#include "art/sound/theory.h"

#include <stdexcept>
#include <string>
#include <vector>

// A parsed score, with every note resolved to a pitch and a time. README.md describes the text it comes from.
namespace zingaroo::art {

struct Location {
    std::string file;
    int line = 0;
};

/// A fault in a score. Its message starts with "file:line: ".
class ScoreError : public std::runtime_error {
public:
    ScoreError(const Location& where, const std::string& problem)
        : std::runtime_error(where.file + ":" + std::to_string(where.line) + ": " + problem) {}
};

struct Voice {
    int bank = 0;
    int program = 0;
    int floor = 60; ///< The pitch from which scale degrees and chord tones are placed upward.
    double pan = 0; ///< -1 (left) to 1 (right).
};

struct Note {
    double start = 0;  ///< In beats, before swing.
    double length = 0; ///< In beats, as written.
    int pitch = 0;
    int velocity = 0; ///< 1 to 127.
};

struct Part {
    Location where;
    Voice voice;
    double level = 0; ///< Loudness while it sounds, in dB relative to the other parts.
    double gate = 1;  ///< The share of its written length for which a note is held.
    double send = 1;  ///< The share that goes to the reverb.
    std::vector<Note> notes;
};

struct ChordChange {
    double start = 0; ///< In beats.
    Chord chord;
};

/// What becomes one WAV file.
struct Sound {
    Location where;
    std::string name;
    double tempo = 120; ///< Beats per minute.
    int beatsPerBar = 4;
    int bars = 0;
    double swing = 0.5; ///< Where in its beat the off-beat falls.
    double room = 0;    ///< The amount of reverb, 0 to 1.
    bool stereo = false;
    bool loop = false;
    double tail = 0;     ///< Seconds that it may ring on after its last bar.
    double loudness = 0; ///< In dBFS, as loudnessOf() measures it.
    double peak = 0;     ///< The ceiling, in dBFS.
    std::vector<ChordChange> chords;
    std::vector<Part> parts;
};

} // namespace zingaroo::art
