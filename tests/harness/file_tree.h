#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace zingaroo::harness {

/// What a folder holds, all the way down: each name with its kind, its inode and its bytes or the text of its link.
/// Two of these are equal only if nothing below the folder was renamed, replaced, written or made in the meantime.
inline std::map<std::string, std::string> fileTree(const std::filesystem::path& folder) {
    std::map<std::string, std::string> tree;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        struct stat facts = {};
        ::lstat(entry.path().c_str(), &facts);
        std::string& description = tree[entry.path().lexically_relative(folder)];
        description = std::to_string(facts.st_mode) + " " + std::to_string(facts.st_ino) + " " +
                      std::to_string(facts.st_rdev) + " ";
        if (S_ISLNK(facts.st_mode)) {
            description += std::filesystem::read_symlink(entry.path()).string();
        } else if (S_ISREG(facts.st_mode)) {
            std::ostringstream bytes;
            bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
            description += bytes.str();
        }
    }
    return tree;
}

} // namespace zingaroo::harness
