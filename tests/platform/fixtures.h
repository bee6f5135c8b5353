#pragma once

#include "runtime/device/log.h"

#include <QTemporaryDir>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace zingaroo::platform {

struct RecordingLog final : Log {
    void write(std::string_view line) override { lines.emplace_back(line); }

    std::vector<std::string> lines;
};

/// An empty folder that goes with the test.
struct ScratchFolder {
    std::set<std::string> names() const {
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(path))
            found.insert(entry.path().filename());
        return found;
    }

    QTemporaryDir owner;
    std::filesystem::path path = owner.path().toStdString();
};

} // namespace zingaroo::platform
