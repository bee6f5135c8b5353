#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zingaroo {

/// Takes the first character off `text`, which is not empty. Nothing, and `text` as it was, if that is no UTF-8: a
/// stray or missing continuation byte, a longer form than needed, a surrogate, or a number past U+10FFFF.
std::optional<char32_t> takeCharacter(std::string_view& text);

/// Adds a character, which is none of those, in UTF-8.
void appendCharacter(std::string& text, char32_t character);

} // namespace zingaroo
