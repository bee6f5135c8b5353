#include "art/sound/synthesizer.h"

namespace zingaroo::art {
namespace {

// FluidSynth acts on events only between blocks of this many frames (1.5 ms).
constexpr std::size_t blockFrames = 64;

// A new synthesizer selects the piano on its channels as soon as a font is loaded, and the piano is slow to decode.
constexpr int keepPresetsUnselected = 0;

constexpr int channel = 0;

} // namespace

Synthesizer::Synthesizer(const std::string& soundFontPath)
    : settings_(new_fluid_settings(), delete_fluid_settings), synth_(nullptr, delete_fluid_synth) {
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", sampleRate);
    fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
    for (const char* feature : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"})
        fluid_settings_setint(settings_.get(), feature, 0);
    synth_.reset(new_fluid_synth(settings_.get()));
    font_ = synth_ ? fluid_synth_sfload(synth_.get(), soundFontPath.c_str(), keepPresetsUnselected) : FLUID_FAILED;
    if (font_ == FLUID_FAILED)
        throw std::runtime_error("cannot load the SoundFont " + soundFontPath);
}

Audio Synthesizer::play(const Voice& voice, const std::vector<KeyEvent>& events, std::size_t frames) {
    // Pinned, a voice's samples stay decoded for the next part that uses it.
    if (fluid_synth_pin_preset(synth_.get(), font_, voice.bank, voice.program) == FLUID_FAILED ||
        fluid_synth_program_select(synth_.get(), channel, font_, voice.bank, voice.program) == FLUID_FAILED)
        throw std::invalid_argument("the SoundFont lacks this voice");

    // The last block is spare: it swallows whatever is cut off, which would otherwise spill into the next part.
    const std::size_t blocks = frames / blockFrames + 2;
    Audio audio(2, Channel(blocks * blockFrames));
    auto event = events.begin();
    for (std::size_t block = 0; block < blocks; ++block) {
        const std::size_t start = block * blockFrames;
        for (; event != events.end() && event->frame < start + blockFrames / 2; ++event)
            send(*event);
        if (block + 1 == blocks)
            fluid_synth_all_sounds_off(synth_.get(), channel);
        fluid_synth_write_float(synth_.get(), blockFrames, &audio[0][start], 0, 1, &audio[1][start], 0, 1);
    }
    for (auto& samples : audio)
        samples.resize(frames);
    return audio;
}

void Synthesizer::send(const KeyEvent& event) {
    if (event.velocity == 0) {
        fluid_synth_noteoff(synth_.get(), channel, event.pitch);
        return;
    }
    const int soundingBefore = fluid_synth_get_active_voice_count(synth_.get());
    fluid_synth_noteon(synth_.get(), channel, event.pitch, event.velocity);
    if (fluid_synth_get_active_voice_count(synth_.get()) == soundingBefore)
        throw std::invalid_argument("pitch " + std::to_string(event.pitch) + " is out of this voice's range");
}

} // namespace zingaroo::art
