#include "platform/storage/file_store.h"

#include "runtime/data/json.h"

#include <atomic>
#include <optional>

namespace zingaroo::platform {
namespace {

namespace fs = std::filesystem;

class FileRecord final : public Record {
public:
    using Told = std::function<void(const Record&, bool saved)>;

    FileRecord(fs::path file, Log& log, Durability durability, SaveQueue& queue, Told told)
        : file_(std::move(file)), log_(log), durability_(durability), queue_(queue), told_(std::move(told)) {
        load();
        handed_ = saved_;
    }

    void flush() override {
        if (data == handed_) {
            if (handed_ == saved_)
                told_(*this, true);
            return;
        }
        // Written without indentation, so that a record that could be read can be written again at the same size.
        auto bytes = std::make_shared<const std::string>(writeJsonObject(data) + '\n');
        handed_ = data;
        queue_.run(
            this, [this, bytes] { return save(*bytes); }, [this, values = data](bool saved) { settle(values, saved); });
    }

    // Told to the saving itself, not to one save, which a newer one may take the place of before it runs.
    void noteRepair() override { keepAsItWasFirst_ = true; }

private:
    /// Why the file holds no record, if it exists and holds none. `values` gets the record that it holds.
    std::optional<std::string> unreadable(Values& values) const {
        const FileContent content = readFile(file_);
        if (content.status == FileContent::Status::Missing)
            return std::nullopt;
        if (content.status == FileContent::Status::Failed)
            return content.text;
        if (auto read = readJsonObject(content.text)) {
            values = *std::move(read);
            return std::nullopt;
        }
        return "Not a JSON object";
    }

    void load() {
        if (const std::optional<std::string> reason = unreadable(saved_)) {
            report("cannot be read (" + *reason + "); the record starts empty");
            setAsideUnreadable();
        }
        data = saved_;
    }

    /// What is in the record's place may have been turned to something else since, and only a record is saved over.
    bool stillLeadsToARecord() {
        std::error_code ignored;
        const fs::file_type found = fs::symlink_status(file_, ignored).type();
        if (found == fs::file_type::regular || found == fs::file_type::not_found || found == fs::file_type::none)
            return true;
        if (found != fs::file_type::symlink) {
            report("is now what cannot be read (Not a regular file)");
            return setAsideUnreadable();
        }
        Values values;
        const std::optional<std::string> reason = unreadable(values);
        if (!reason)
            return true;
        report("now leads to what cannot be read (" + *reason + ")");
        return setAsideUnreadable();
    }

    /// On the queue's thread, which alone sees the file once the record is loaded.
    bool save(const std::string& bytes) {
        if ((unreadableInPlace_ && !setAsideUnreadable()) || !stillLeadsToARecord())
            return false;
        if (keepAsItWasFirst_.exchange(false) && !keepAsItWas()) {
            keepAsItWasFirst_ = true;
            return false;
        }
        if (bytes.size() > largestFile) {
            report("cannot be saved: at " + std::to_string(bytes.size() >> 20) +
                   " MiB it could not be read back; the file keeps its last save");
            return false;
        }
        if (std::string error; !replaceFile(file_, bytes, &error, durability_)) {
            report("cannot be saved (" + error + "); the next flush tries again");
            return false;
        }
        return true;
    }

    /// Back on the game's thread.
    void settle(const Values& values, bool saved) {
        if (saved) {
            saved_ = values;
        } else {
            // Whatever failed is tried again at the next flush, unless a later one is already on its way.
            if (handed_ == values)
                handed_ = saved_;
        }
        told_(*this, saved);
    }

    bool setAsideUnreadable() {
        std::error_code error;
        const fs::path aside = setAside(file_, error);
        unreadableInPlace_ = error && error != std::errc::no_such_file_or_directory;
        if (unreadableInPlace_)
            report("cannot be set aside (" + error.message() + "); nothing is saved over it");
        else if (!error)
            report("was set aside as " + aside.filename().string());
        return !unreadableInPlace_;
    }

    /// The file still holds the value that was repaired, as no save has dropped it yet.
    bool keepAsItWas() {
        std::error_code error;
        const fs::path aside = keepCopyAside(file_, error);
        if (error && error != std::errc::no_such_file_or_directory) {
            report("had a value repaired, and cannot be kept as it was (" + error.message() +
                   "); nothing is saved over it");
            return false;
        }
        if (!error)
            report("had a value repaired, and was kept as it was as " + aside.filename().string());
        return true;
    }

    void report(const std::string& news) const { log_.write("store: " + file_.string() + " " + news); }

    fs::path file_;
    Log& log_;
    Durability durability_;
    SaveQueue& queue_;
    Told told_;
    /// What is on the device, and what was last handed to the queue to be.
    Values saved_;
    Values handed_;
    /// Set on the game's thread and cleared on the queue's, by the save that keeps the file as it was.
    std::atomic<bool> keepAsItWasFirst_ = false;
    /// Changed on the queue's thread.
    bool unreadableInPlace_ = false;
};

} // namespace

FileStore::FileStore(fs::path directory, Log& log, Durability durability, Saving saving)
    : directory_(std::move(directory)), log_(log), durability_(durability), queue_(saving) {
    // What saves that were killed at their last step left behind.
    removeLeftovers(directory_);
}

Record& FileStore::open(const std::string& name) {
    auto& record = records_[name];
    if (!record) {
        record = std::make_unique<FileRecord>(fileOf(directory_, name), log_, durability_, queue_,
                                              [this](const Record& flushed, bool saved) { tell(flushed, saved); });
    }
    return *record;
}

fs::path FileStore::fileOf(const fs::path& directory, const std::string& name) {
    return directory / (name + ".json");
}

void FileStore::watchSaving(std::function<void(bool saved)> heard) {
    heard_ = std::move(heard);
    if (heard_)
        heard_(unsaved_.empty());
}

void FileStore::tell(const Record& record, bool saved) {
    const bool wasSaved = unsaved_.empty();
    if (saved)
        unsaved_.erase(&record);
    else
        unsaved_.insert(&record);
    if (wasSaved != unsaved_.empty() && heard_)
        heard_(unsaved_.empty());
}

} // namespace zingaroo::platform
