/*
 * Turns a parsed sound into finished audio. Each part is played alone, brought to its level and
 * added to a stereo mix and a mono reverb send of the same length, which covers the written bars
 * and the tail. The reverb is then added, and the result is reduced to mono if need be, filtered,
 * folded or trimmed, and set to its loudness.
 */
#include "art/sound/renderer.h"

#include "art/sound/mastering.h"
#include "art/sound/reverb.h"

#include <algorithm>

namespace zingaroo::art {
namespace {

std::size_t frameOf(double beat, const Sound& sound) {
    const double whole = std::floor(beat);
    const double halves = 2 * (beat - whole);
    // Swing moves the middle of the beat and stretches the halves to fit. With a swing of 0.6,
    // beat 1.5 falls at 1.6, which at tempo 120 is 0.8 seconds or frame 35280.
    const double swung = halves < 1 ? halves * sound.swing : std::lerp(sound.swing, 1.0, halves - 1);
    return framesIn((whole + swung) * 60 / sound.tempo);
}

std::vector<KeyEvent> sequence(const Part& part, const Sound& sound) {
    std::vector<KeyEvent> events;
    for (const auto& note : part.notes) {
        events.push_back({frameOf(note.start, sound), note.velocity, note.pitch});
        // One frame early, so that rounding cannot put the release after the next strike of the same key.
        events.push_back({frameOf(note.start + note.length * part.gate, sound) - 1, 0, note.pitch});
    }
    // Events were added note by note, so in a chord the release of one note precedes the strike of
    // the next until they are sorted.
    std::ranges::sort(events);
    return events;
}

// Instruments differ widely in strength, so each part is measured by itself and then set to its written level.
void addPart(Audio& mix, Channel& send, const Part& part, const Audio& played) {
    const float loudness = loudnessOf(played);
    // Checked before the division below, which silence would turn into a division by zero.
    if (loudness < gainOf(-100))
        throw std::invalid_argument("the part is silent");
    const float gain = gainOf(part.level) / loudness;
    for (std::size_t side = 0; side < 2; ++side) {
        // The squares of both side gains add up to the same sum at any pan. At 0 both factors are
        // 1; at 1 they are 0 on the left and about 1.41 on the right.
        const auto sideGain = gain * static_cast<float>(std::sqrt(1 + (side == 0 ? -part.voice.pan : part.voice.pan)));
        const auto sendGain = gain * static_cast<float>(part.send / 2);
        for (std::size_t frame = 0; frame < send.size(); ++frame) {
            mix[side][frame] += sideGain * played[side][frame];
            send[frame] += sendGain * played[side][frame];
        }
    }
}

} // namespace

Audio render(const Sound& sound, Synthesizer& synthesizer) {
    if (sound.parts.empty())
        throw ScoreError(sound.where, "the sound has no parts");
    const std::size_t writtenFrames = frameOf(sound.bars * sound.beatsPerBar, sound);
    Channel send(writtenFrames + framesIn(sound.tail));
    // The send is still all zeros here, so both sides start silent and equally long.
    Audio mix(2, send);
    for (const auto& part : sound.parts) {
        try {
            addPart(mix, send, part, synthesizer.play(part.voice, sequence(part, sound), send.size()));
        } catch (const std::invalid_argument& error) {
            throw ScoreError(part.where, error.what());
        }
    }
    addReverb(mix, send, sound.room);

    if (!sound.stereo) {
        std::ranges::transform(mix[0], mix[1], mix[0].begin(), std::plus());
        mix.pop_back();
    }
    // Comes before trimming, where a constant offset would count as sound and keep silence from
    // being cut.
    removeRumble(mix);
    if (sound.loop)
        foldLoop(mix, writtenFrames);
    else
        trim(mix);
    setLevel(mix, gainOf(sound.loudness), gainOf(sound.peak), sound.loop);
    return mix;
}

} // namespace zingaroo::art
