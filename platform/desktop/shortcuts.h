#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zingaroo::platform {

/// "applications" in the user's data folder, by the XDG rules.
std::filesystem::path applicationsFolder();

/// Shortcuts as desktop entries: one for the game and one per link. No label, link or icon name can add a key or a
/// command to an entry, or choose its file. Nothing is written through a symbolic link where an entry goes, nor put in
/// the place of anything but a file; a link there is left as it is.
class Shortcuts {
public:
    /// The address that a shortcut opens, or nothing for the one that starts the game.
    using Link = std::optional<std::string>;
    /// The reason, or nothing after a success.
    using Failure = std::optional<std::string>;

    /// `program` is the game's absolute path, and `icon` its name in the icon theme or its absolute path.
    Shortcuts(std::filesystem::path folder, std::filesystem::path program, std::string icon = "applications-games");

    /// Takes http and https links only. Unless `iconName` is a plain name, the game's icon is used.
    Failure create(const Link& link, const std::string& label, const std::string& iconName) const;
    /// Removing one that does not exist is no failure. Only a file is removed.
    Failure remove(const Link& link) const;

private:
    std::filesystem::path fileOf(const Link& link) const;

    std::filesystem::path folder_;
    std::filesystem::path program_;
    std::string icon_;
};

} // namespace zingaroo::platform
