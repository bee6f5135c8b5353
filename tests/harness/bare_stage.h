#pragma once

#include "runtime/display/stage.h"
#include "tests/harness/fake_device.h"

namespace zingaroo::harness {

/// A stage with no game on it, for a test to fill.
struct BareStage {
    void runFrames(int count, int framesPerSecond = 30) {
        for (int frame = 0; frame < count; ++frame)
            stage.advance(1.0 / framesPerSecond);
    }

    Events events;
    RecordingAudio audio{events};
    Stage stage{audio};
    Container& root = stage.root();
};

} // namespace zingaroo::harness
