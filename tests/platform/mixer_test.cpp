#include "platform/audio/mixer.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <utility>

namespace zingaroo::platform {
namespace {

using namespace std::string_literals;
using testing::Each;
using testing::ElementsAre;
using Samples = std::vector<std::int16_t>;

constexpr std::size_t second = audioFramesPerSecond;
constexpr std::size_t moment = second / 50;

Recording steady(std::int16_t level, std::size_t frames = second) {
    return {1, Samples(frames, level)};
}

class MixerTest : public testing::Test {
protected:
    Samples stereo(std::size_t frames) {
        Samples samples(2 * frames);
        mixer.mix(samples);
        return samples;
    }

    Samples left(std::size_t frames) {
        const Samples both = stereo(frames);
        Samples samples;
        for (std::size_t index = 0; index < both.size(); index += 2)
            samples.push_back(both[index]);
        return samples;
    }

    void expectGlide(int from, int to) {
        int former = from;
        int largestStep = 0;
        for (const int sample : left(moment))
            largestStep = std::max(largestStep, std::abs(sample - std::exchange(former, sample)));
        EXPECT_NEAR(former, to, 1);
        EXPECT_LT(largestStep, 50) << "from " << from << " to " << to;
    }

    Mixer mixer;
};

TEST_F(MixerTest, AddsMonoAndStereoAtTheirVolumesFromTheFirstFrame) {
    mixer.start({1, {100, 200, 300}}, {});
    mixer.start({2, {2000, -2000, 4000, -4000}}, {.volume = 0.5});
    EXPECT_THAT(stereo(4), ElementsAre(1100, -900, 2200, -1800, 300, 300, 0, 0));
    EXPECT_FALSE(mixer.audible());
}

TEST_F(MixerTest, ARecordingStillBeingReadBeginsWhereThePlaybackSaysWhenItComes) {
    const auto awaited = mixer.startAwaiting({});
    const auto later = mixer.startAwaiting({.startSeconds = 1, .volume = 0});
    const auto stopped = mixer.startAwaiting({});
    stopped->stop();
    EXPECT_FALSE(mixer.audible());
    EXPECT_THAT(stereo(3), Each(0));
    EXPECT_FALSE(awaited->finished());
    EXPECT_EQ(later->position(), 0);

    mixer.supply(*awaited, {1, {1, 2, 3}});
    mixer.supply(*later, steady(0, 2 * second));
    mixer.supply(*stopped, steady(1000));
    EXPECT_THAT(stereo(4), ElementsAre(1, 1, 2, 2, 3, 3, 0, 0));
    EXPECT_TRUE(awaited->finished());
    EXPECT_TRUE(stopped->finished());
    EXPECT_DOUBLE_EQ(later->position(), 1 + 4.0 / second);

    const auto empty = mixer.startAwaiting({});
    mixer.supply(*empty, {});
    EXPECT_TRUE(empty->finished());
}

TEST_F(MixerTest, RepeatsWithoutAGapAcrossBlocks) {
    mixer.start({1, {1, 2, 3}}, {.loops = 3});
    EXPECT_THAT(left(4), ElementsAre(1, 2, 3, 1));
    EXPECT_THAT(left(7), ElementsAre(2, 3, 1, 2, 3, 0, 0));
}

TEST_F(MixerTest, OnlyTheFirstPassBeginsAtTheStartPositionAndSilenceKeepsTime) {
    const auto channel = mixer.start(steady(1000), {.startSeconds = 0.75, .loops = 3, .volume = 0});
    EXPECT_FALSE(mixer.audible());
    EXPECT_THAT(left(second / 2), Each(0));
    EXPECT_DOUBLE_EQ(channel->position(), 0.25);
    mixer.skip(second + second / 4);
    EXPECT_DOUBLE_EQ(channel->position(), 0.5);

    channel->setVolume(1);
    EXPECT_EQ(left(second / 2).back(), 1000);
    EXPECT_FALSE(mixer.audible());
}

TEST_F(MixerTest, NoChangeOfLoudnessClicks) {
    const auto channel = mixer.start(steady(16000), {.startSeconds = 0.1});
    expectGlide(0, 16000);
    channel->setVolume(0.5);
    expectGlide(16000, 8000);
    mixer.setGlobalVolume(0);
    expectGlide(8000, 0);
    mixer.start(steady(16000, 10), {});
    EXPECT_THAT(left(moment), Each(0)) << "a sound started while muted";
    mixer.setGlobalVolume(1);
    expectGlide(0, 8000);
    channel->stop();
    expectGlide(8000, 0);
    channel->setVolume(1);
    EXPECT_FALSE(mixer.audible());
}

TEST_F(MixerTest, TurnsALoudSumDownWithoutBendingItsWavesAndRecovers) {
    Recording tone;
    for (std::size_t frame = 0; frame < second / 2; ++frame)
        tone.samples.push_back(static_cast<std::int16_t>(
            28000 * std::sin(2 * std::numbers::pi * 440 * static_cast<double>(frame) / audioFramesPerSecond)));
    for (int copy = 0; copy < 4; ++copy)
        mixer.start(tone, {});

    const Samples heard = left(tone.frames());
    EXPECT_LT(std::ranges::max(heard), 32767);
    for (std::size_t frame = moment; frame < heard.size(); ++frame)
        ASSERT_NEAR(heard[frame], tone.samples[frame] * 32400.0 / 28000, 400) << "frame " << frame;

    mixer.start(steady(10000), {});
    EXPECT_EQ(left(second / 2).back(), 10000);
}

TEST_F(MixerTest, HoldsNothingThatHasEndedAndABoundedNumberBehindAStalledDevice) {
    const std::weak_ptr music = mixer.start(steady(1000, 10), {.loops = 9'999'999});
    const std::weak_ptr oldest = mixer.start(steady(1, 10), {});
    for (int count = 0; count < 100; ++count)
        mixer.start(steady(1, 10), {});
    EXPECT_TRUE(oldest.expired());
    EXPECT_THAT(left(10), Each(1000 + Mixer::mostVoices - 1));

    music.lock()->stop();
    mixer.skip(1);
    EXPECT_TRUE(music.expired());
}

TEST_F(MixerTest, NonsenseIsSilent) {
    mixer.start({}, {.loops = 9'999'999})->setVolume(1);
    mixer.start(steady(1000), {.startSeconds = 1e300});
    mixer.start(steady(1000), {.startSeconds = NAN, .loops = -1, .volume = NAN});
    EXPECT_THAT(left(moment), Each(0));
}

TEST(DecodeWav, ReadsTheRenderedFormatOnly) {
    const std::string wav = "RIFF\x2C\0\0\0WAVEfmt \x10\0\0\0\1\0\2\0\x44\xAC\0\0\x10\xB1\2\0\4\0\x10\0"
                            "data\x08\0\0\0\1\0\xFF\xFF\0\x80\xFF\x7F"s;
    EXPECT_THAT(decodeWav(wav + "LIST").value().samples, ElementsAre(1, -1, -32768, 32767));
    EXPECT_EQ(decodeWav(wav.substr(0, wav.size() - 1)).value().frames(), 1U);
    EXPECT_FALSE(decodeWav(wav.substr(0, 43)));
    for (const std::size_t field : {0U, 8U, 20U, 22U, 24U, 34U, 36U})
        EXPECT_FALSE(decodeWav(std::string(wav).replace(field, 1, 1, '\0'))) << "byte " << field;
}

} // namespace
} // namespace zingaroo::platform
