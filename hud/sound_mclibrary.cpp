#include "hud/sound_mclibrary.h"

#include "runtime/display/stage.h"

#include <utility>

namespace zingaroo {

sound_mclibrary::sound_mclibrary(const ArtSource& source) : LibraryClip(source, "sound_mclibrary") {
    addFrameScript(1, [this] { stop(); });
    for (const int segmentEnd : {2, 8, 22, 28, 35, 40})
        addFrameScript(segmentEnd, [this] { gotoAndStop(1); });
}

void sound_mclibrary::cue(std::string_view label) {
    // A jump to the frame already shown is silent, which is right only for the requests of one moment.
    const std::uint64_t now = stage().scheduler().frame();
    if (std::exchange(cuedInFrame_, now) != now)
        gotoAndStop(1);
    gotoAndStop(label);
}

} // namespace zingaroo
