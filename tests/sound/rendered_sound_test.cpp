/*
 * Checks the rendered WAV files of the themes for loudness, headroom, clean loops and quick
 * feedback. load accepts a file only if its header matches byte for byte, so the tests can treat
 * the samples as 16-bit at one known rate. Levels are compared in decibels relative to full scale
 * through rmsOf and peakOf. Only gomusic is stereo, with its channels interleaved; for the other
 * sounds a sample and a frame are the same, and several tests count on that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <span>

namespace {

const std::string themes[] = {"candy",   "dragon",  "hugs",       "penguins", "egypt", "poker",  "disco", "cabana",
                              "vikings", "knights", "leprechaun", "olympus",  "cupid", "london", "paris", "newyork"};

constexpr std::size_t rate = 44100;
// Whole division drops the fraction and leaves 44 frames, so 5 ms is 220 and 100 ms is 4400.
constexpr std::size_t millisecond = rate / 1000;

using Samples = std::span<const std::int16_t>;

/// The format's own layout, as a little-endian machine reads it.
struct Header {
    char riff[4];
    std::uint32_t riffSize;
    char waveFormat[8];
    std::uint32_t formatSize;
    std::uint16_t encoding, channels;
    std::uint32_t frameRate, byteRate;
    std::uint16_t frameSize, bits;
    char data[4];
    std::uint32_t dataSize;
};
// load reads and compares the header as raw bytes, so padding would break both.
static_assert(sizeof(Header) == 44);

std::size_t channelsOf(const std::string& name) {
    return name == "gomusic" ? 2 : 1;
}

/// Reads the interleaved samples; throws unless the file is there in the one format that the game plays.
std::vector<std::int16_t> load(const std::string& theme, const std::string& name) {
    const auto path = std::filesystem::path(RENDERED_SOUND_DIR) / theme / (name + ".wav");
    // Taken from the file's length, so stray bytes after the samples make dataSize disagree and
    // the load fails. file_size throws if the file is missing.
    const auto size = static_cast<std::uint32_t>(std::filesystem::file_size(path) - sizeof(Header));
    const auto channels = static_cast<std::uint16_t>(channelsOf(name));
    const auto frameSize = static_cast<std::uint16_t>(2 * channels);
    // riffSize leaves out the first 8 of the 44 header bytes, hence 36. gomusic has 4 bytes a
    // frame and 176400 a second, a mono effect 2 and 88200.
    const Header expected = {.riff = {'R', 'I', 'F', 'F'},
                             .riffSize = size + 36,
                             .waveFormat = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '},
                             .formatSize = 16,
                             .encoding = 1,
                             .channels = channels,
                             .frameRate = rate,
                             .byteRate = std::uint32_t{rate} * frameSize,
                             .frameSize = frameSize,
                             .bits = 16,
                             .data = {'d', 'a', 't', 'a'},
                             .dataSize = size};
    std::ifstream file(path, std::ios::binary);
    Header header{};
    if (!file.read(reinterpret_cast<char*>(&header), sizeof header) ||
        std::memcmp(&header, &expected, sizeof header) != 0)
        throw std::runtime_error("wrong header in " + path.string());
    std::vector<std::int16_t> samples(size / 2);
    file.read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * 2);
    return samples;
}

// 32768 gives 0, 16384 about -6, and silence minus infinity, which fails the audibility limits.
double decibels(double amplitude) {
    return 20 * std::log10(amplitude / 32768);
}

double rmsOf(Samples samples) {
    double sum = 0;
    for (const double sample : samples)
        sum += sample * sample;
    return decibels(std::sqrt(sum / static_cast<double>(samples.size())));
}

// The samples must not be empty. The negation is done in int, so -32768 becomes 32768 without
// overflow.
double peakOf(Samples samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return decibels(std::max<int>(-lowest, highest));
}

TEST(RenderedSound, EachIsAudibleLeavesHeadroomAndMatchesBetweenMachines) {
    for (const std::string name :
         {"gomusic", "buildtowin", "levelupsnd", "goscatter", "gowild", "gowildb", "gospins", "gojackpot",
          "spinstartbump", "stop", "spinstart", "click", "paylinewin", "activate", "freespin"}) {
        // One level for each theme, so that the spread from quietest to loudest can be limited at
        // the end.
        std::vector<double> levels;
        for (const auto& theme : themes) {
            const auto samples = load(theme, name);
            levels.push_back(rmsOf(samples));
            EXPECT_GT(levels.back(), -35) << theme << '/' << name;
            EXPECT_LT(peakOf(samples), -6) << theme << '/' << name;
        }
        // An effect's plain RMS also depends on how long its instrument rings on.
        EXPECT_LT(std::ranges::max(levels) - std::ranges::min(levels), name == "gomusic" ? 3 : 5) << name;
    }
}

TEST(RenderedSound, FourEffectsOverTheMusicDoNotClip) {
    constexpr double musicVolume = 0.7;
    for (const auto& theme : themes) {
        // The sums are int because four 16-bit effects together can leave the 16-bit range. What
        // rings on beyond three seconds is not counted.
        std::vector<int> mix(3 * rate);
        for (const std::string name : {"gospins", "activate", "paylinewin", "gowild"}) {
            const auto samples = load(theme, name);
            for (std::size_t frame = 0; frame < std::min(samples.size(), mix.size()); ++frame)
                mix[frame] += samples[frame];
        }
        // The music may be anywhere, so its worst peak is laid on theirs.
        const auto [lowest, highest] = std::ranges::minmax(mix);
        // Turns decibels back into a fraction of full scale: a peak of -6 dB is about 0.5, times
        // 0.7 is 0.35, which leaves the effects 0.65.
        const double music = musicVolume * std::pow(10, peakOf(load(theme, "gomusic")) / 20);
        EXPECT_LT(std::max(-lowest, highest) / 32768.0 + music, 1) << theme;
    }
}

TEST(RenderedSound, LoopsHaveNoGapOrClickAtTheSeam) {
    constexpr std::size_t reach = 5 * millisecond;
    for (const std::string name : {"gomusic", "buildtowin"})
        for (const auto& theme : themes) {
            SCOPED_TRACE(theme + '/' + name);
            const auto samples = load(theme, name);
            const std::size_t channels = channelsOf(name);
            for (std::size_t channel = 0; channel < channels; ++channel) {
                std::vector<std::int16_t> seam; // The end, followed by the start.
                // Starts `reach` frames before the end and wraps by the remainder, stepping over
                // the other channel: with 1000 stereo samples, channel 0 runs from 560 to 998 and
                // goes on at 0. So seam[reach] is the loop's first frame.
                for (auto index = samples.size() - reach * channels + channel; seam.size() < 2 * reach;
                     index += channels)
                    seam.push_back(samples[index % samples.size()]);
                // Near silence on either side of the seam would be heard as a gap at the repeat.
                EXPECT_GT(rmsOf(Samples(seam).first(reach)), -55);
                EXPECT_GT(rmsOf(Samples(seam).subspan(reach, millisecond)), -60);

                // A click is a sharper bend than any in the music just before it.
                const auto bendAt = [&](std::size_t at) {
                    // The second difference: 10, 20, 30 is straight and gives 0, while 10, 20, 90
                    // gives 60. It needs two samples before `at`.
                    return std::abs(seam[at] - 2 * seam[at - 1] + seam[at - 2]);
                };
                int sharpest = 0;
                for (std::size_t at = 2; at < reach; ++at)
                    sharpest = std::max(sharpest, bendAt(at));
                // Only these two bends take in samples from both sides of the seam. Half as much
                // again is allowed: a sharpest bend of 40 permits 60.
                EXPECT_LE(std::max(bendAt(reach), bendAt(reach + 1)), sharpest * 3 / 2);
            }
        }
}

TEST(RenderedSound, FeedbackIsPromptAndBrief) {
    const std::pair<std::string, std::size_t> cases[] = {{"click", 100 * millisecond}, {"stop", 200 * millisecond}};
    for (const auto& [name, longest] : cases)
        for (const auto& theme : themes) {
            SCOPED_TRACE(theme + '/' + name);
            const auto samples = load(theme, name);
            EXPECT_LT(samples.size(), longest);
            // The first 220 samples must come within 12 dB of the full peak, about a quarter of
            // its amplitude, so a silent lead-in fails.
            EXPECT_GT(peakOf(Samples(samples).first(5 * millisecond)), peakOf(samples) - 12);
            // Ending on zero avoids a step when the sound stops.
            EXPECT_EQ(samples.back(), 0);
        }
}

} // namespace
