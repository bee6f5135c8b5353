/*
 * Turns the bytes of a WAV file into samples, reading its fields at fixed offsets, and gives
 * nothing if a tag or the format differs from the one kind it knows.
 */
#include "platform/audio/recording.h"

namespace zingaroo::platform {
namespace {

constexpr std::size_t headerSize = 44;
constexpr std::size_t pcmEncoding = 1;

// The casts keep a byte above 127 from turning negative and spoiling the higher bits.
std::size_t littleEndian16(std::string_view bytes, std::size_t offset) {
    return static_cast<unsigned char>(bytes[offset]) | std::size_t{static_cast<unsigned char>(bytes[offset + 1])} << 8;
}

std::size_t littleEndian32(std::string_view bytes, std::size_t offset) {
    return littleEndian16(bytes, offset) | littleEndian16(bytes, offset + 2) << 16;
}

} // namespace

std::optional<Recording> decodeWav(std::string_view bytes) {
    // The size is tested first, since the fields below are read without a check of their own.
    if (bytes.size() < headerSize || !bytes.starts_with("RIFF") || bytes.substr(8, 8) != "WAVEfmt " ||
        bytes.substr(36, 4) != "data")
        return std::nullopt;
    const std::size_t encoding = littleEndian16(bytes, 20);
    const std::size_t channels = littleEndian16(bytes, 22);
    const std::size_t rate = littleEndian32(bytes, 24);
    const std::size_t bits = littleEndian16(bytes, 34);
    if (encoding != pcmEncoding || (channels != 1 && channels != 2) || rate != audioFramesPerSecond || bits != 16)
        return std::nullopt;

    // `substr` stops at the end of the file even if the header promises more, and an odd last byte
    // is dropped.
    const std::string_view data = bytes.substr(headerSize, littleEndian32(bytes, 40));
    Recording recording{channels, std::vector<std::int16_t>(data.size() / 2)};
    for (std::size_t index = 0; index < recording.samples.size(); ++index)
        recording.samples[index] = static_cast<std::int16_t>(littleEndian16(data, 2 * index));
    return recording;
}

} // namespace zingaroo::platform
