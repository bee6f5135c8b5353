#pragma once

#include "platform/storage/atomic_file.h"
#include "platform/storage/save_queue.h"
#include "runtime/device/local_store.h"
#include "runtime/device/log.h"

#include <memory>
#include <set>

namespace zingaroo::platform {

/// Keeps each record as a JSON file in one folder, which is made at the first save. A record that is a symbolic
/// link to a record is saved to the link's target.
///
/// A flush replaces the file atomically, and writes nothing if nothing has changed. A file that cannot be read is
/// never overwritten: it is renamed to "<name>.json.unreadable-1" (or the next free number), and until that succeeds
/// the record is not saved. A link to anything but a record is renamed so itself, and what it leads to is left as
/// it is; the record is then saved in the link's place. A record with a repaired value is kept under such a name,
/// whole, before the save that drops the old value. A record too large to be read back is not saved; the file keeps its
/// last save. All of this goes to the log, which saving behind writes to from its own thread.
///
/// Saved behind, the flushes reach the files in the order that they were made, and the listener learns whether they
/// did through the event loop; a flush that still waits when a newer one of the same record is made is dropped, so
/// that however slow the device, at most one save a record waits. The store's end waits for every save that is left.
class FileStore final : public LocalStore {
public:
    FileStore(std::filesystem::path directory, Log& log, Durability durability = Durability::Synced,
              Saving saving = Saving::Waited);

    Record& open(const std::string& name) override;
    void watchSaving(std::function<void(bool saved)> heard) override;
    /// Waits until every flush so far has reached its file, or failed.
    void finish() { queue_.finish(); }

    /// "<directory>/<name>.json"
    static std::filesystem::path fileOf(const std::filesystem::path& directory, const std::string& name);

private:
    void tell(const Record& record, bool saved);

    std::filesystem::path directory_;
    Log& log_;
    Durability durability_;
    std::map<std::string, std::unique_ptr<Record>> records_;
    /// Those whose last flush failed.
    std::set<const Record*> unsaved_;
    std::function<void(bool saved)> heard_;
    /// Last, so that it has ended before the records go.
    SaveQueue queue_;
};

} // namespace zingaroo::platform
