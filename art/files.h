#pragma once

#include <span>
#include <string_view>

namespace zingaroo::art {

/// A drawing or a palette that was compiled into the program.
struct File {
    std::string_view path; ///< Below art/: "themes/candy/logo.svg".
    std::string_view text;
};

std::span<const File> embeddedFiles();

/// Throws `std::logic_error` if there is no such file.
std::string_view fileText(std::string_view path);

} // namespace zingaroo::art
