/*
 * Finds an embedded file by its exact path, in a linear search, and returns a view of its text,
 * not a copy.
 */
#include "art/files.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace zingaroo::art {

std::string_view fileText(std::string_view path) {
    const auto files = embeddedFiles();
    const auto file = std::ranges::find(files, path, &File::path);
    if (file == files.end())
        throw std::logic_error("no art file " + std::string(path));
    return file->text;
}

} // namespace zingaroo::art
