/*
 * Builds the whole file in memory, header first and then the interleaved samples, and writes it in
 * one go.
 */
#include "art/sound/wav.h"

#include <algorithm>
#include <fstream>

namespace zingaroo::art {

void writeWav(const std::filesystem::path& path, const Audio& audio) {
    std::string bytes;
    const auto put = [&bytes](int width, std::size_t value) {
        for (int index = 0; index < width; ++index)
            bytes.push_back(static_cast<char>(value >> (8 * index)));
    };
    const std::size_t frameBytes = 2 * audio.size();
    // Needs at least one channel, and no other channel shorter than the first.
    const std::size_t frames = audio.front().size();

    bytes += "RIFF";
    // The 36 counts the header bytes after this field: 4 + 24 + 8.
    put(4, 36 + frames * frameBytes);
    bytes += "WAVEfmt ";
    put(4, 16); // The size of this chunk.
    put(2, 1);  // PCM.
    put(2, audio.size());
    put(4, sampleRate);
    put(4, sampleRate * frameBytes);
    put(2, frameBytes);
    put(2, 16); // Bits per sample.
    bytes += "data";
    put(4, frames * frameBytes);
    // Without the clamp, loud samples would wrap around in 16 bits.
    for (std::size_t frame = 0; frame < frames; ++frame)
        for (const auto& samples : audio)
            put(2, static_cast<std::size_t>(std::lround(std::clamp(samples[frame], -1.0F, 1.0F) * 32767)));

    std::ofstream file(path, std::ios::binary);
    file << bytes;
    // Closing flushes, so that a late write error still shows in the check below.
    file.close();
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace zingaroo::art
