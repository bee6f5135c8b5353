#pragma once

#include <string>
#include <string_view>

namespace zingaroo {

struct FileContent {
    enum class Status { Read, Missing, Failed };

    Status status;
    std::string text = {}; ///< The file's bytes, or what went wrong.
};

/// Small text files in the user's documents folder. Paths are relative to it, with "/" between their parts.
class Documents {
public:
    virtual ~Documents() = default;

    virtual FileContent read(const std::string& path) = 0;
    /// Replaces the whole file or leaves it as it was, making its folder if need be.
    virtual bool write(const std::string& path, std::string_view bytes) = 0;
    virtual std::string_view lineEnding() const = 0;
};

} // namespace zingaroo
