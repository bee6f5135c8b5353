#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace zingaroo::app {

/// What the command line asks for.
struct Options {
    enum class Action { Play, ShowHelp, ShowVersion };

    Action action = Action::Play;
    bool windowed = false;
    /// An https address without a trailing slash. Empty: the game starts the stand-in server.
    std::string serverUrl = {};
    /// The only certificates to trust for that server. Empty: the system's.
    std::filesystem::path caFile = {};

    bool operator==(const Options&) const = default;
};

/// Its message tells the player what is wrong with the command line.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the arguments that follow the program's name. `builtInServerUrl` holds unless they name a server, and must
/// pass the same test. Throws `UsageError`.
Options parseOptions(const std::vector<std::string>& arguments, const std::string& builtInServerUrl);

std::string_view helpText();

} // namespace zingaroo::app
