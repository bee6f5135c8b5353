/*
 * Makes a uniquely named folder under the system's temporary directory and removes it with its
 * owner.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace zingaroo::harness {

/// A fresh folder that goes, with all it holds, when this does.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // `mkdtemp` writes the final name over the X's in this same buffer, so `pattern` holds the
        // real path afterwards.
        std::string pattern = std::filesystem::temp_directory_path() / "zingaroo-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    // A copy would delete the folder while the other still used it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    ~TemporaryFolder() {
        // With an error code a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace zingaroo::harness
