#pragma once

#include "art/sound/audio.h"

#include <filesystem>

namespace zingaroo::art {

/// Writes 16-bit PCM behind the plain 44-byte header. Throws std::runtime_error.
void writeWav(const std::filesystem::path& path, const Audio& audio);

} // namespace zingaroo::art
