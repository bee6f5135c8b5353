#pragma once

#include "runtime/device/log.h"
#include "runtime/services/documents.h"

#include <filesystem>

namespace zingaroo::platform {

/// Documents as files below one folder. A path that leads out of it is refused. The folder is the user's, so a document
/// is never written through a symbolic link in its place, which is left as it is; links to folders on the way are
/// followed.
class FolderDocuments final : public Documents {
public:
    FolderDocuments(std::filesystem::path folder, Log& log) : folder_(std::move(folder)), log_(log) {}

    FileContent read(const std::string& path) override;
    bool write(const std::string& path, std::string_view bytes) override;
    std::string_view lineEnding() const override { return "\n"; }

private:
    std::filesystem::path folder_;
    Log& log_;
};

} // namespace zingaroo::platform
