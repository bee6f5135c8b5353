#pragma once

#include "runtime/device/audio.h"
#include "runtime/display/container.h"
#include "runtime/time/scheduler.h"

#include <map>

namespace zingaroo {

class Stage;

/// A container with a timeline: frames numbered from 1, with labels, sounds and scripts.
///
/// A clip plays from its creation, one frame per display frame and round again after the last, on the display or
/// off it, until it is stopped. A frame's actions (its sound, then its script) run whenever the clip arrives there:
/// - after a jump from outside, before the jump returns;
/// - after a jump made by one of the clip's own scripts, as soon as that script has ended;
/// - never for a jump to the frame already shown;
/// - for a new clip's frame 1 in the next frame pass, before it is drawn, unless it has jumped away by then.
class Clip : public Container, Stepped {
public:
    explicit Clip(Stage& stage);

    Stage& stage() const { return stage_; }

    /// The name of its art in the library, such as "hud16"; empty for a clip that is part of another's art.
    const std::string& libraryName() const { return libraryName_; }
    void setLibraryName(std::string name) { libraryName_ = std::move(name); }

    // The timeline's content.

    int totalFrames() const { return totalFrames_; }
    void setTotalFrames(int frames) { totalFrames_ = frames; }
    void setLabel(std::string label, int frame) { labels_[std::move(label)] = frame; }
    /// Throws `std::logic_error` for a label that the art lacks.
    int frameOf(std::string_view label) const;
    /// The sound plays to its end whatever becomes of the clip.
    void placeSound(int frame, Sound sound) { sounds_[frame] = std::move(sound); }
    void addFrameScript(int frame, std::function<void()> script) { scripts_[frame] = std::move(script); }
    /// The art's movement: arranges the children for a frame, now and on every arrival, ahead of the actions.
    void setMotion(std::function<void(int frame)> motion);

    // The playhead. A frame beyond the timeline counts as its nearer end.

    int currentFrame() const final { return frame_; }
    bool playing() const { return playing_; }
    void stop() { playing_ = false; }
    void gotoAndStop(int frame) { jump(frame, false); }
    void gotoAndStop(std::string_view label) { jump(frameOf(label), false); }
    void gotoAndPlay(int frame) { jump(frame, true); }
    void gotoAndPlay(std::string_view label) { jump(frameOf(label), true); }
    void stopAllClips() override;

private:
    void step() override;
    void beforeDrawing() override { runDueActions(); }
    void jump(int frame, bool play);
    void arrive(int frame);
    void runDueActions();

    Stage& stage_;
    std::string libraryName_;
    std::map<std::string, int, std::less<>> labels_;
    std::map<int, Sound> sounds_;
    std::map<int, std::function<void()>> scripts_;
    std::function<void(int)> motion_;
    int totalFrames_ = 1;
    int frame_ = 1;
    bool playing_ = true;
    bool actionsDue_ = true;
    bool acting_ = false;
};

} // namespace zingaroo
