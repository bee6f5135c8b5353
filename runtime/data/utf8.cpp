/*
 * Converts between UTF-8 bytes and code points, one character at a time, with the strict checks on
 * the decoding side.
 */
#include "runtime/data/utf8.h"

namespace zingaroo {

std::optional<char32_t> takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xC0 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (length == 0 || length > text.size() || lead > 0xF4)
        return std::nullopt;
    // The mask keeps the lead byte's payload, and each continuation byte adds six bits: E2 82 AC
    // gives 2, then 0x82, then 0x20AC.
    char32_t character = length == 1 ? lead : lead & (0x7FU >> length);
    for (const char byte : text.substr(1, length - 1)) {
        const auto bits = static_cast<unsigned char>(byte);
        if ((bits & 0xC0U) != 0x80)
            return std::nullopt;
        character = character << 6 | (bits & 0x3FU);
    }
    constexpr char32_t smallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    // Catches what the bit patterns alone let through, such as C0 80, which spells 0 in two bytes.
    // `text` is shortened only after this last check.
    if (character < smallestOfLength[length] || (character >= 0xD800 && character < 0xE000) || character > 0x10FFFF)
        return std::nullopt;
    text.remove_prefix(length);
    return character;
}

void appendCharacter(std::string& text, char32_t character) {
    const auto byte = [&text](char32_t bits) { text += static_cast<char>(bits); };
    if (character < 0x80) {
        byte(character);
        return;
    }
    const int continuations = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    constexpr char32_t leads[] = {0, 0xC0, 0xE0, 0xF0};
    // For 0x20AC there are two continuations, so the lead is E0 | 2 = E2, and the loop adds 82 and
    // AC.
    byte(leads[continuations] | character >> (6 * continuations));
    for (int shift = 6 * (continuations - 1); shift >= 0; shift -= 6)
        byte(0x80U | (character >> shift & 0x3FU));
}

} // namespace zingaroo
