/*
 * Plays a machine's music, build-up and wild sounds over two separate volumes. The music channel
 * starts at volume 0 and setMusicAudible alone raises it, while the mute and the pause act on the
 * audio's global volume. The mute has no flag of its own: the frame of the mute clip is its state,
 * frame 2 meaning muted. setUp must come first, since it makes the channel that stopMusic and
 * setMusicAudible work on.
 */
#include "engine/machine/machine_sound.h"

namespace zingaroo {
namespace {

constexpr double lowVolume = 0;
constexpr double highVolume = 0.7;
constexpr int musicLoops = 9999999;
constexpr int buildUpLoops = 5;

} // namespace

MachineSound::MachineSound(Audio& audio, MachineDisplay& display, CleanUpRegistration& cleanUp)
    : audio_(audio), display_(display), cleanUp_(cleanUp), goMusic(display.factories.get_gomusic()),
      BuildToWinSnd(display.factories.get_buildtowin()), gowildSnd(display.factories.get_gowild()),
      gowildbSnd(display.factories.get_gowildb()) {}

void MachineSound::setUp() {
    audio_.setGlobalVolume(1);
    display_.muteMc().onTap = [this] { toggleSoundValue(); };
    startMusic(0);
    cleanUp_.add(goMusicChannel);
}

void MachineSound::startMusic(double position) {
    goMusicChannel = audio_.start(goMusic, {.startSeconds = position, .loops = musicLoops, .volume = lowVolume});
    isMPlaying = true;
}

void MachineSound::stopMusic() {
    goMusicChannel->stop();
    isMPlaying = false;
}

void MachineSound::setMusicAudible(bool audible) {
    goMusicChannel->setVolume(audible ? highVolume : lowVolume);
}

void MachineSound::playPauseMusic() {
    if (!goMusicChannel)
        return;
    if (isMPlaying) {
        pausePosition = goMusicChannel->position();
        stopMusic();
    } else {
        startMusic(pausePosition);
    }
    // isMPlaying has already been flipped here: after a pause it is false and the volume goes to
    // 0, after a resume to 1.
    if (!muted())
        audio_.setGlobalVolume(isMPlaying ? 1 : 0);
}

void MachineSound::startBuildUp() {
    const bool first = !BuildToWinSndC;
    BuildToWinSndC = audio_.start(BuildToWinSnd, {.loops = buildUpLoops});
    if (first)
        cleanUp_.add(BuildToWinSndC);
}

void MachineSound::stopBuildUp() {
    // A spin that the player leaves may end before its first reel has landed.
    if (BuildToWinSndC)
        BuildToWinSndC->stop();
}

void MachineSound::playWildSound() {
    play(gowildId == 0 ? gowildSnd : gowildbSnd);
    gowildId = 1 - gowildId;
}

void MachineSound::toggleSoundValue() {
    display_.muteMc().gotoAndStop(muted() ? 1 : 2);
    // Reads the frame just set: from frame 1 the clip goes to 2, muted() turns true and the volume
    // becomes 0.
    audio_.setGlobalVolume(muted() ? 0 : 1);
}

bool MachineSound::muted() const {
    return display_.muteMc().currentFrame() == 2;
}

} // namespace zingaroo
