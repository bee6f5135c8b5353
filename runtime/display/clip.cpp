/*
 * Moves a clip's playhead and runs the actions of the frame it lands on. Playing and jumping both
 * end in `arrive`, which updates picture and motion before sound and script. One flag marks
 * actions that are owed, another those under way.
 */
#include "runtime/display/clip.h"

#include "runtime/display/stage.h"

#include <stdexcept>

namespace zingaroo {

Clip::Clip(Stage& stage) : Stepped(stage.scheduler()), stage_(stage) {}

int Clip::frameOf(std::string_view label) const {
    const auto found = labels_.find(label);
    if (found == labels_.end())
        throw std::logic_error("'" + name() + "' has no label '" + std::string(label) + "'");
    return found->second;
}

void Clip::setMotion(std::function<void(int)> motion) {
    motion_ = std::move(motion);
    motion_(frame_);
}

void Clip::stopAllClips() {
    stop();
    Container::stopAllClips();
}

void Clip::step() {
    // A step that finds actions owed runs them instead of advancing. Otherwise the remainder
    // wraps: of 5 frames, 4 leads to 5 and 5 to 1.
    if (actionsDue_)
        runDueActions();
    else if (playing_ && totalFrames_ > 1)
        arrive(frame_ % totalFrames_ + 1);
}

void Clip::jump(int frame, bool play) {
    // Set even if the frame stays the same, so a jump can merely stop or start the clip.
    playing_ = play;
    sitOutThisFrame();
    if (const int target = std::clamp(frame, 1, totalFrames_); target != frame_)
        arrive(target);
}

void Clip::arrive(int frame) {
    frame_ = frame;
    if (!children().empty())
        pictureChanged();
    if (motion_)
        motion_(frame);
    actionsDue_ = true;
    runDueActions();
}

void Clip::runDueActions() {
    if (acting_ || !actionsDue_)
        return;
    // A script may let go of the last reference to this clip.
    const auto keepAlive = weak_from_this().lock();
    acting_ = true;
    // A script that jumps sets the flag again, while its nested call returns at once; the loop
    // then serves the new frame.
    while (actionsDue_) {
        actionsDue_ = false;
        if (const auto sound = sounds_.find(frame_); sound != sounds_.end())
            stage_.audio().play(sound->second);
        if (const auto script = scripts_.find(frame_); script != scripts_.end())
            script->second();
    }
    acting_ = false;
}

} // namespace zingaroo
