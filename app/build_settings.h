#pragma once

#include "shell/build_settings.h"

#include <string_view>

namespace zingaroo::app {

/// As chosen with the options of cmake/Settings.cmake.
BuildSettings builtInSettings();

std::string_view version();

} // namespace zingaroo::app
