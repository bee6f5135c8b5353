#include "art/studio.h"

namespace zingaroo::art {
namespace {

void drawNothing(const Studio&, Clip&) {}

template <int Frames>
void drawEmptyTimeline(const Studio&, Clip& clip) {
    clip.setTotalFrames(Frames);
}

void drawAutoSpin(const Studio&, Clip& clip) {
    clip.setTotalFrames(21);
    clip.setLabel("start", 2);
}

void drawBlinkCycle(const Studio&, Clip& clip) {
    clip.setTotalFrames(73);
    clip.setLabel("blink", 2);
}

void drawSoundEffects(const Studio& studio, Clip& clip) {
    // Three labels lie on the last frame of their segments, which sends the clip straight back to rest, so that each
    // request is heard. "spinstart" does not: the five reels ask for it in one moment, and it sounds once.
    const std::pair<const char*, int> labels[] = {{"click", 2}, {"spinstart", 3}, {"paylinewin", 22}, {"activate", 28}};
    clip.setTotalFrames(40);
    for (const auto& [label, frame] : labels) {
        clip.setLabel(label, frame);
        clip.placeSound(frame, studio.sound(label, label));
    }
}

void drawFreeSpinSound(const Studio& studio, Clip& clip) {
    clip.setTotalFrames(2);
    clip.setLabel("start", 2);
    clip.placeSound(2, studio.sound("start", "freespin"));
    clip.addFrameScript(1, [&clip] { clip.stop(); });
}

constexpr Family families[] = {
    {"autospinlibrary", drawAutoSpin},
    {"betmaxdelaylibrary", drawEmptyTimeline<17>},
    {"enterbonusmclibrary", drawEmptyTimeline<53>},
    {"freespinsoundbonusgamlibrary", drawNothing},
    {"freespinsoundmclibrary", drawFreeSpinSound},
    {"pblinkmclibrary", drawBlinkCycle},
    {"sound_mclibrary", drawSoundEffects},
    {"wrapper", drawNothing},
};

} // namespace

std::span<const Family> timingFamilies() {
    return families;
}

} // namespace zingaroo::art
