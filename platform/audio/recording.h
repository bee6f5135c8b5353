#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zingaroo::platform {

/// Of every recording and of the mix. A frame is one sample for each channel.
inline constexpr int audioFramesPerSecond = 44100;

struct Recording {
    std::size_t channels = 1;               ///< 1 or 2.
    std::vector<std::int16_t> samples = {}; ///< Interleaved, the left one first.

    std::size_t frames() const { return samples.size() / channels; }
};

/// Reads the one kind of file that the build renders: 16-bit PCM at 44.1 kHz, mono or stereo, with a 44-byte header.
/// A file that was cut short gives what is left of it.
std::optional<Recording> decodeWav(std::string_view bytes);

} // namespace zingaroo::platform
