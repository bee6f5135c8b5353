#pragma once

#include "runtime/display/library.h"

#include <optional>

namespace zingaroo {

/// A machine's short sound effects, each on a labelled frame: "click", "spinstart", "paylinewin" and "activate".
class sound_mclibrary final : public LibraryClip {
public:
    explicit sound_mclibrary(const ArtSource& source);

    /// Jumps to the label and so starts its sound. Requests for a label that the clip rests on, "spinstart", sound
    /// once per display frame.
    void cue(std::string_view label);

private:
    std::optional<std::uint64_t> cuedInFrame_;
};

} // namespace zingaroo
