/*
 * Adds reverb to a stereo mix from a mono send. The input passes through three all-pass filters in
 * a row and then feeds eight delay lines, which also feed one another. Their outputs go
 * alternately to the left and the right. The state lives within one call, so the ring ends where
 * the buffers do.
 */
#include "art/sound/reverb.h"

#include <array>

namespace zingaroo::art {
namespace {

// A ring buffer: `oldest` gives the sample pushed as many pushes ago as the buffer is long. `push`
// overwrites that sample, so it has to be read first.
class Delay {
public:
    explicit Delay(std::size_t frames) : samples_(frames) {}

    double oldest() const { return samples_[position_]; }

    void push(double sample) {
        samples_[position_] = sample;
        if (++position_ == samples_.size())
            position_ = 0;
    }

private:
    std::vector<double> samples_;
    std::size_t position_ = 0;
};

/// An all-pass filter: it smears an attack without colouring it.
double diffuse(Delay& delay, double input) {
    constexpr double feedback = 0.6;
    const double stored = input + feedback * delay.oldest();
    const double output = delay.oldest() - feedback * stored;
    delay.push(stored);
    return output;
}

struct Echo {
    Delay delay;
    double decay = 0;
    double damped = 0;
};

} // namespace

// A feedback delay network. The lengths are primes so that the echoes never line up into a pitch.
void addReverb(Audio& mix, const Channel& send, double room) {
    constexpr std::array<std::size_t, 8> lengths = {1031, 1327, 1523, 1801, 2053, 2377, 2699, 3089};
    constexpr double trebleKept = 0.6;
    constexpr double denormalGuard = 1e-20;
    // The time in which the ring falls by 60 dB. A line loses its share per pass: at room 1 that
    // is 88200 frames, so the line of 1031 loses about 0.7 dB each time.
    const double ringFrames = (0.6 + 1.4 * room) * sampleRate;
    const double wet = 0.22 * room;

    std::array diffusers = {Delay(149), Delay(263), Delay(431)};
    std::vector<Echo> echoes;
    echoes.reserve(lengths.size());
    for (const auto length : lengths)
        echoes.push_back({Delay(length), gainOf(-60 * static_cast<double>(length) / ringFrames)});

    for (std::size_t frame = 0; frame < send.size(); ++frame) {
        double input = send[frame] + denormalGuard;
        for (auto& diffuser : diffusers)
            input = diffuse(diffuser, input);
        double sum = 0;
        for (auto& echo : echoes) {
            // Moves only part of the way to the new value, a low-pass that makes treble die away
            // sooner than bass.
            echo.damped += trebleKept * (echo.delay.oldest() * echo.decay - echo.damped);
            sum += echo.damped;
        }
        // A second loop, because the feedback needs the sum over all the lines before any of them
        // is pushed.
        for (std::size_t index = 0; index < echoes.size(); ++index) {
            Echo& echo = echoes[index];
            mix[index % 2][frame] += static_cast<float>(wet * echo.damped);
            // Taking a quarter of the sum from each of the eight lines mixes them without changing
            // their total energy, so the ring dies by decay and damping alone.
            echo.delay.push((index % 4 < 2 ? input : -input) + echo.damped - 2 * sum / lengths.size());
        }
    }
}

} // namespace zingaroo::art
