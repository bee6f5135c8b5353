#pragma once

#include "platform/storage/atomic_file.h"
#include "runtime/device/local_store.h"
#include "runtime/device/log.h"

#include <memory>

namespace zingaroo::platform {

/// Keeps each record as a JSON file in one folder, which is made at the first save.
///
/// A flush replaces the file atomically, and writes nothing if nothing has changed. A file that cannot be read is
/// never overwritten: it is renamed to "<name>.json.unreadable-1" (or the next free number), and until that succeeds
/// the record is not saved. Both that and a refused write go to the log.
class FileStore final : public LocalStore {
public:
    FileStore(std::filesystem::path directory, Log& log, Durability durability = Durability::Synced);

    Record& open(const std::string& name) override;

    /// "<directory>/<name>.json"
    static std::filesystem::path fileOf(const std::filesystem::path& directory, const std::string& name);

private:
    std::filesystem::path directory_;
    Log& log_;
    Durability durability_;
    std::map<std::string, std::unique_ptr<Record>> records_;
};

} // namespace zingaroo::platform
