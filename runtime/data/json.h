#pragma once

#include "runtime/data/value.h"

namespace zingaroo {

/// The members of the one JSON object in `text`, or nothing if the text is anything else.
/// Safe for text from outside: absurdly deep nesting counts as unreadable.
std::optional<Values> readJsonObject(std::string_view text);

/// On one line. Whole numbers are written without a fraction, and bytes that are no UTF-8 as the replacement character.
std::string writeJsonObject(const Values& values);

} // namespace zingaroo
