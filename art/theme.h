#pragma once

#include "runtime/geometry.h"

#include <string>

namespace zingaroo::art {

inline constexpr int machineCount = 16;

/// What the shared panels and buttons take from a theme; see themes/README.md.
struct Theme {
    int number = 0;
    std::string name;
    std::string displayFont;
    Rgb panel = 0;
    Rgb panelLight = 0;
    Rgb trim = 0;
    Rgb accent = 0;
    Rgb button = 0;
    Rgb spin = 0;

    /// The path of one of its files below art/.
    std::string file(std::string_view fileName) const { return "themes/" + name + "/" + std::string(fileName); }
};

/// The look of machine 1 to 16, or for `sharedTheme` that of the lobby.
const Theme& themeOf(int number);

} // namespace zingaroo::art
