/*
 * Turns written bars into notes with a pitch, a start and a length in beats. Bars are split into
 * steps, steps into events, and an event strikes notes, rests, or holds the notes struck last.
 * Pitches come from the voice's floor together with the key or the chord at that beat, so the
 * sound's chords must be complete before its parts are realised. The held group outlives the bar,
 * which lets a hold at the start of a bar lengthen notes from the bar before.
 */
#include "art/sound/notation.h"

#include "art/sound/words.h"

#include <algorithm>
#include <cmath>

namespace zingaroo::art {
namespace {

constexpr double instant = 1e-6; // Beats; absorbs the rounding of triplets.

bool isOnBeat(double beat) {
    return std::abs(beat - std::round(beat)) < instant;
}

// Shortens the caller's view when the suffix is there, so repeated calls peel off one mark at a
// time.
bool takeSuffix(std::string_view& text, char suffix) {
    const bool found = text.ends_with(suffix);
    if (found)
        text.remove_suffix(1);
    return found;
}

class Realiser {
public:
    Realiser(const Pattern& pattern, const Sound& sound, const Key& key)
        : pattern_(pattern), sound_(sound), key_(key) {}

    std::vector<Note> run() {
        for (int index = 0; index < pattern_.barCount; ++index) {
            // The written bars repeat over the range, while the beat below counts from the start
            // of the sound.
            const auto& bar = pattern_.bars[static_cast<std::size_t>(index) % pattern_.bars.size()];
            try {
                readBar(bar, (pattern_.firstBar + index) * sound_.beatsPerBar);
            } catch (const std::invalid_argument& error) {
                throw ScoreError(bar.where,
                                 "bar " + std::to_string(pattern_.firstBar + index + 1) + ": " + error.what());
            }
        }
        return notes_;
    }

private:
    void readBar(const WrittenBar& bar, double beat) {
        if (std::ssize(bar.steps) != pattern_.stepsPerBar)
            throw std::invalid_argument(std::to_string(bar.steps.size()) + " steps instead of " +
                                        std::to_string(pattern_.stepsPerBar));
        for (const auto& step : bar.steps) {
            const Words events = split(step, ',');
            // Events share their step evenly: in a bar of 4 beats and 8 steps, both events of a
            // step with one comma last 4 / (8 * 2) = 0.25 beats.
            const double length = sound_.beatsPerBar / static_cast<double>(bar.steps.size() * events.size());
            for (const auto event : events) {
                readEvent(event, beat, length);
                beat += length;
            }
        }
    }

    void readEvent(std::string_view event, double beat, double length) {
        if (event == "-") {
            if (firstHeld_ == notes_.size())
                reject("no note to hold", event);
            for (auto& note : held())
                note.length += length;
        } else {
            // The new group starts at the end of the notes. A rest adds none, so a hold straight
            // after it is rejected.
            firstHeld_ = notes_.size();
            heldIsPitched_ = !event.starts_with('x');
            if (event != ".")
                strike(event, beat, length);
        }
        // Runs after a hold as well, because a note that was too short to judge when struck may by
        // now last a whole beat.
        for (const auto& note : held())
            checkHarmony(note);
    }

    void strike(std::string_view event, double beat, double length) {
        // The accent is taken off before the split, so in "1+5!" it applies to both notes. Without
        // a mark, notes on the beat are struck harder than those between beats.
        const int velocity = takeSuffix(event, '!') ? 116 : takeSuffix(event, '?') ? 66 : isOnBeat(beat) ? 98 : 89;
        for (auto name : split(event, '+')) {
            int shift = 0;
            while (takeSuffix(name, '\''))
                shift += 12;
            while (takeSuffix(name, '_'))
                shift -= 12;
            for (const int pitch : pitchesOf(name, beat))
                notes_.push_back({beat, length, pitch + shift, velocity});
        }
    }

    std::vector<int> pitchesOf(std::string_view name, double beat) const {
        const int floor = pattern_.voice.floor;
        // A single character is a step sign; anything longer is read as a pitch by name, whatever
        // the key or chord.
        if (name.size() != 1)
            return {parsePitch(name)};
        const char sign = name.front();
        if (sign == 'x')
            return {floor};
        // The tonic is placed from the floor upward and the degree added to it: with the tonic at
        // 60 and a fifth scale entry of 7, '5' gives 67.
        if (sign >= '1' && sign <= '7')
            return {pitchAtOrAbove(key_.tonic, floor) + key_.scale[static_cast<std::size_t>(sign - '1')]};
        if (std::string_view("rtfscn").find(sign) == name.npos)
            reject("unknown step", name);
        if (sound_.chords.empty())
            reject("a chord tone needs chords", name);
        return chordTones(sign, beat);
    }

    std::vector<int> chordTones(char sign, double beat) const {
        const int floor = pattern_.voice.floor;
        if (sign == 'n') {
            // Leads into the next chord from a semitone below its root. After the last chord it
            // leads back to the first. The result may lie one below the floor.
            const auto next = nextChange(beat);
            return {pitchAtOrAbove((next == sound_.chords.end() ? sound_.chords.front() : *next).chord.root, floor) -
                    1};
        }
        const Chord& chord = chordAt(beat);
        if (sign == 'c') {
            // Keeping every chord within one octave moves each of its notes by the smallest step.
            std::vector<int> pitches;
            for (const int interval : chord.intervals)
                pitches.push_back(pitchAtOrAbove(chord.root + interval, floor));
            return pitches;
        }
        // The place of the sign in "rtfs" is the index into the intervals. A chord of three notes
        // has no entry for 's', which then gives the octave above the root.
        const auto tone = std::string_view("rtfs").find(sign);
        return {pitchAtOrAbove(chord.root, floor) + (tone < chord.intervals.size() ? chord.intervals[tone] : 12)};
    }

    // Passing notes may be anything; a wrong note is one that the ear has time to hear against the chord.
    void checkHarmony(const Note& note) const {
        if (sound_.chords.empty() || !heldIsPitched_ || !isOnBeat(note.start) || note.length < 1 - instant)
            return;
        const Chord& chord = chordAt(note.start);
        // A note outside the chord passes if it is in the key and not a semitone above a chord
        // tone. Over C major in the key of C, a long A passes but an F, just above E, does not.
        if (!chord.contains(note.pitch) && (chord.contains(note.pitch - 1) || !key_.contains(note.pitch)))
            throw std::invalid_argument("the note on beat " +
                                        std::to_string(std::lround(note.start) % sound_.beatsPerBar + 1) +
                                        " clashes with its chord");
    }

    std::vector<ChordChange>::const_iterator nextChange(double beat) const {
        // The tolerance makes a beat that rounding left just short of a change count as on it.
        return std::ranges::upper_bound(sound_.chords, beat + instant, {}, &ChordChange::start);
    }

    // Needs a chord that starts at or before the beat. The callers check that there are chords,
    // and the parser starts the first at beat 0.
    const Chord& chordAt(double beat) const { return std::prev(nextChange(beat))->chord; }

    std::span<Note> held() { return std::span(notes_).subspan(firstHeld_); }

    const Pattern& pattern_;
    const Sound& sound_;
    const Key& key_;
    std::vector<Note> notes_;
    // An index rather than a pointer, since `notes_` may move as it grows.
    std::size_t firstHeld_ = 0;
    bool heldIsPitched_ = false;
};

} // namespace

std::vector<Note> realise(const Pattern& pattern, const Sound& sound, const Key& key) {
    return Realiser(pattern, sound, key).run();
}

} // namespace zingaroo::art
