/*
 * Measures loudness and does the last work on a mix before it is written. The functions change the
 * audio in place and share no state. Level setting belongs at the end, because filtering, folding
 * and trimming all change the loudness or the peaks it works from. It measures, amplifies and
 * ducks in rounds, with one ducking curve for all channels so that the stereo image does not
 * shift.
 */
#include "art/sound/mastering.h"

#include <algorithm>
#include <numbers>

namespace zingaroo::art {
namespace {

// Follows the slow part of the signal in `low_` and returns what is left. The state carries from
// sample to sample, so each channel needs a filter of its own.
class HighPass {
public:
    explicit HighPass(double hertz) : rate_(2 * std::numbers::pi * hertz / sampleRate) {}

    double operator()(double sample) {
        constexpr double denormalGuard = 1e-20;
        low_ += rate_ * (sample + denormalGuard - low_);
        return sample - low_;
    }

private:
    double rate_;
    double low_ = 0;
};

/// The greater magnitude of the channels, frame by frame.
Channel magnitudesOf(const Audio& audio) {
    Channel magnitudes(audio.front().size());
    for (const auto& samples : audio)
        for (std::size_t frame = 0; frame < samples.size(); ++frame)
            magnitudes[frame] = std::max(magnitudes[frame], std::abs(samples[frame]));
    return magnitudes;
}

/// Keeps the gain from recovering faster than the time constant, in the direction of the iterators.
template <class Iterator>
void slowRecovery(Iterator begin, Iterator end, double seconds, bool loop) {
    // The gain drops at once to what is allowed but climbs back by only this share of the
    // remaining distance per frame: for 0.04 seconds, 1/1764.
    const auto rate = static_cast<float>(1 / (seconds * sampleRate));
    float gain = 1;
    // The second lap starts with the gain that the first one ended on, which carries the ducking
    // across the seam.
    for (int lap = 0; lap < (loop ? 2 : 1); ++lap)
        for (auto allowed = begin; allowed != end; ++allowed)
            *allowed = gain = std::min(*allowed, gain + (1 - gain) * rate);
}

void amplifyWithin(Audio& audio, float gain, float ceiling, bool loop) {
    Channel ducking = magnitudesOf(audio);
    // This is 1 while the amplified sample stays under the ceiling. With a ceiling of 0.5, a peak
    // that would reach 1.0 gets 0.5.
    for (auto& value : ducking)
        value = ceiling / std::max(ceiling, value * gain);
    // The forward pass lets the gain recover slowly after a peak; the backward pass makes it fall
    // shortly before one. Both can only lower the values, so the ceiling still holds.
    slowRecovery(ducking.begin(), ducking.end(), 0.04, loop);
    slowRecovery(ducking.rbegin(), ducking.rend(), 0.003, loop);
    for (auto& samples : audio)
        for (std::size_t frame = 0; frame < samples.size(); ++frame)
            samples[frame] *= gain * ducking[frame];
}

} // namespace

float loudnessOf(const Audio& audio) {
    constexpr std::size_t window = 2048;
    constexpr double pauseBelow = 0.03; // Of the loudest window's energy: -15 dB.
    // The extra window takes the remainder: 5000 frames need 5000 / 2048 + 1 = 3.
    std::vector<double> energies(audio.front().size() / window + 1);
    for (const auto& samples : audio) {
        HighPass weighted(70);
        for (std::size_t frame = 0; frame < samples.size(); ++frame) {
            const double sample = weighted(samples[frame]);
            energies[frame / window] += sample * sample;
        }
    }
    // The loudest window always reaches the threshold, even in silence, so `count` cannot be 0
    // below.
    const double threshold = pauseBelow * std::ranges::max(energies);
    double sum = 0;
    std::size_t count = 0;
    for (const double energy : energies)
        if (energy >= threshold) {
            sum += energy;
            count += window * audio.size();
        }
    return static_cast<float>(std::sqrt(sum / static_cast<double>(count)));
}

void removeRumble(Audio& audio) {
    for (auto& samples : audio) {
        HighPass filter(30);
        for (auto& sample : samples)
            sample = static_cast<float>(filter(sample));
    }
}

void foldLoop(Audio& audio, std::size_t frames) {
    for (auto& samples : audio) {
        // The tail is faded so that its own end leaves no step in the middle of the loop.
        const auto tail = static_cast<float>(samples.size() - frames);
        for (std::size_t frame = frames; frame < samples.size(); ++frame) {
            // Falls from 1 to nearly 0 over the tail. Times 4 and capped at 1, it leaves the first
            // three quarters untouched and fades the last.
            const float left = static_cast<float>(samples.size() - frame) / tail;
            // The remainder wraps a tail that is longer than the loop around more than once.
            samples[frame % frames] += samples[frame] * std::min(1.0F, 4 * left);
        }
        samples.resize(frames);
    }
}

void trim(Audio& audio) {
    const Channel magnitudes = magnitudesOf(audio);
    const float peak = std::ranges::max(magnitudes);
    const auto above = [peak](double decibels) {
        return [threshold = peak * gainOf(decibels)](float magnitude) { return magnitude >= threshold; };
    };
    // The start is cut at a higher threshold than the end, so the attack comes promptly while a
    // quiet decay survives. `last` is one past the last frame kept.
    const auto first = std::ranges::find_if(magnitudes, above(-30)) - magnitudes.begin();
    const auto last = magnitudes.rend() - std::find_if(magnitudes.rbegin(), magnitudes.rend(), above(-55));

    constexpr float fadeInFrames = 16;
    // The fade-out covers the last quarter of what is kept.
    const float fadeOutFrames = static_cast<float>(last - first) / 4;
    for (auto& samples : audio) {
        samples = Channel(samples.begin() + first, samples.begin() + last);
        for (std::size_t frame = 0; frame < samples.size(); ++frame)
            samples[frame] *= std::min({1.0F, static_cast<float>(frame) / fadeInFrames,
                                        static_cast<float>(samples.size() - 1 - frame) / fadeOutFrames});
    }
}

// The ceiling wins over the loudness: the last round ducks too, so heavily ducked audio may stay
// below the level asked for.
void setLevel(Audio& audio, float loudness, float ceiling, bool loop) {
    // Ducking costs some loudness, which the later rounds make up.
    for (int round = 0; round < 3; ++round)
        amplifyWithin(audio, loudness / loudnessOf(audio), ceiling, loop);
}

} // namespace zingaroo::art
