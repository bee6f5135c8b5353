#pragma once

#include "engine/machine/machine_display.h"
#include "runtime/time/clean_up.h"

namespace zingaroo {

/// A machine's lasting sounds and its mute switch. The music runs for the whole visit, but is heard only while the
/// HUD is locked.
class MachineSound {
public:
    MachineSound(Audio& audio, MachineDisplay& display, CleanUpRegistration& cleanUp);

    /// Wires the mute control, switches the sound on and starts the music.
    void setUp();
    void stopMusic();

    void play(const Sound& sound) { audio_.play(sound); }
    void setMusicAudible(bool audible);
    /// Pauses the music and silences the game, or undoes that. A mute holds throughout.
    void playPauseMusic();

    /// The tension from the first reel's landing to the last one's.
    void startBuildUp();
    void stopBuildUp();

    /// The theme's two wild sounds in turn.
    void playWildSound();

private:
    void startMusic(double position);
    void toggleSoundValue();
    bool muted() const;

    Audio& audio_;
    MachineDisplay& display_;
    CleanUpRegistration& cleanUp_;

    Sound goMusic;
    std::shared_ptr<SoundChannel> goMusicChannel;
    bool isMPlaying = false;
    double pausePosition = 0;

    Sound BuildToWinSnd;
    std::shared_ptr<SoundChannel> BuildToWinSndC;

    Sound gowildSnd;
    Sound gowildbSnd;
    int gowildId = 0;
};

} // namespace zingaroo
