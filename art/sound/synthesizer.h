#pragma once

#include "art/sound/audio.h"
#include "art/sound/score.h"

#include <fluidsynth.h>

#include <memory>

namespace zingaroo::art {

struct KeyEvent {
    std::size_t frame = 0;
    int velocity = 0; ///< 0 releases the key.
    int pitch = 0;

    /// By time, and a release before a strike of the same moment.
    auto operator<=>(const KeyEvent&) const = default; // NOLINT(modernize-use-nullptr): clang-tidy 14 misreads it.
};

/// Plays one voice at a time from a SoundFont, dry. Only the samples of the voices played are ever decoded.
class Synthesizer {
public:
    /// Throws std::runtime_error if the file cannot be loaded.
    explicit Synthesizer(const std::string& soundFontPath);

    /// Renders sorted events in stereo. Throws std::invalid_argument if the font lacks the voice or one of the pitches.
    Audio play(const Voice& voice, const std::vector<KeyEvent>& events, std::size_t frames);

private:
    void send(const KeyEvent& event);

    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_;
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_;
    int font_ = 0;
};

} // namespace zingaroo::art
