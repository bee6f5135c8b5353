/*
 * Holds a field's UTF-8 text with a caret counted in bytes, and cleans text for showing. Typing
 * and keys work only while there is a caret, which `setFocused` gives to editable fields alone;
 * caret steps pass over continuation bytes to stay between characters.
 */
#include "runtime/display/text_field.h"

#include "runtime/data/utf8.h"

#include <array>
#include <charconv>

namespace zingaroo {
namespace {

// In bytes, so an accented letter of two bytes counts twice.
constexpr std::size_t longestTypedText = 256;

// Bytes after a character's first have the form 10xxxxxx: of é, C3 A9, only A9 matches.
bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// What the character is shown as, if anything.
std::optional<char32_t> shownAs(char32_t character, Lines lines) {
    constexpr char32_t lineSeparator = 0x2028;
    constexpr char32_t paragraphSeparator = 0x2029;
    // Tested before the control characters, which a line feed would otherwise be dropped with.
    if (character == '\n' || character == lineSeparator || character == paragraphSeparator)
        return lines == Lines::Many ? '\n' : ' ';
    const bool control = character < 0x20 || (character >= 0x7F && character < 0xA0);
    const bool turnsDirection =
        (character >= 0x202A && character <= 0x202E) || (character >= 0x2066 && character <= 0x2069);
    return control || turnsDirection ? std::nullopt : std::optional(character);
}

} // namespace

std::string plainText(std::string_view text, Lines lines) {
    constexpr char32_t replacement = 0xFFFD;
    std::string plain;
    plain.reserve(text.size());
    while (!text.empty()) {
        if (const std::optional<char32_t> character = takeCharacter(text)) {
            if (const std::optional<char32_t> shown = shownAs(*character, lines))
                appendCharacter(plain, *shown);
        } else {
            // Giving up a single byte lets decoding resume at the next one.
            text.remove_prefix(1);
            appendCharacter(plain, replacement);
        }
    }
    return plain;
}

TextField::TextField(double width, double height, TextStyle style, std::string text)
    : box_{0, 0, width, height}, style_(std::move(style)), text_(std::move(text)) {}

void TextField::setText(std::string_view text) {
    if (text_ == text)
        return;
    text_ = text;
    if (caret_)
        caret_ = text_.size();
    pictureChanged();
}

void TextField::setNumber(std::int64_t number) {
    // The longest value, -9223372036854775808, takes exactly 20 characters.
    std::array<char, 20> digits{};
    setText({digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr});
}

std::int64_t TextField::number() const {
    std::int64_t number = 0;
    // Reads leading digits, so "12 a" gives 12; without any, or on overflow, `number` stays 0.
    std::from_chars(text_.data(), text_.data() + text_.size(), number);
    return number;
}

void TextField::setMasked(bool masked) {
    masked_ = masked;
    pictureChanged();
}

void TextField::setEditable(bool editable) {
    editable_ = editable;
    if (!editable)
        setFocused(false);
}

void TextField::setFocused(bool focused) {
    caret_ = focused && editable_ ? std::optional(text_.size()) : std::nullopt;
    pictureChanged();
}

void TextField::type(std::string_view text) {
    const std::string printable = plainText(text, Lines::One);
    // An insertion that would pass the limit is refused whole, not cut.
    if (!caret_ || text_.size() + printable.size() > longestTypedText)
        return;
    text_.insert(*caret_, printable);
    *caret_ += printable.size();
    pictureChanged();
}

void TextField::edit(EditKey key) {
    if (!caret_)
        return;
    const std::size_t caret = *caret_;
    switch (key) {
    case EditKey::Backspace:
        // With the caret at 3 in "aé", this gives 1 and the next line erases two bytes. At 0
        // nothing is erased.
        caret_ = characterBefore(caret);
        text_.erase(*caret_, caret - *caret_);
        break;
    case EditKey::Delete: text_.erase(caret, characterAfter(caret) - caret); break;
    case EditKey::Left: caret_ = characterBefore(caret); break;
    case EditKey::Right: caret_ = characterAfter(caret); break;
    case EditKey::Home: caret_ = 0; break;
    case EditKey::End: caret_ = text_.size(); break;
    }
    pictureChanged();
}

std::size_t TextField::characterBefore(std::size_t offset) const {
    while (offset > 0 && continuesCharacter(text_[--offset])) {
    }
    return offset;
}

std::size_t TextField::characterAfter(std::size_t offset) const {
    // At the end, `text_[size()]` is a null character, which stops the loop.
    while (offset < text_.size() && continuesCharacter(text_[++offset])) {
    }
    return offset;
}

} // namespace zingaroo
