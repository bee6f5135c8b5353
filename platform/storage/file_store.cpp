#include "platform/storage/file_store.h"

#include "runtime/data/json.h"

namespace zingaroo::platform {
namespace {

namespace fs = std::filesystem;

fs::path freeNameBeside(const fs::path& file) {
    for (int number = 1;; ++number) {
        fs::path name = file.string() + ".unreadable-" + std::to_string(number);
        if (std::error_code ignored; !fs::exists(fs::symlink_status(name, ignored)))
            return name;
    }
}

class FileRecord final : public Record {
public:
    FileRecord(fs::path file, Log& log, Durability durability)
        : file_(std::move(file)), log_(log), durability_(durability) {
        load();
    }

    void flush() override {
        if (data == saved_ || (unreadableInPlace_ && !setAside()))
            return;
        if (std::string error; replaceFile(file_, writeJsonObject(data) + '\n', &error, durability_))
            saved_ = data;
        else
            report("cannot be saved (" + error + "); the next flush tries again");
    }

private:
    void load() {
        const FileContent content = readFile(file_);
        if (content.status == FileContent::Status::Missing)
            return;
        const bool wasRead = content.status == FileContent::Status::Read;
        if (auto values = wasRead ? readJsonObject(content.text) : std::nullopt) {
            data = saved_ = *std::move(values);
            return;
        }
        report("cannot be read (" + (wasRead ? "Not a JSON object" : content.text) + "); the record starts empty");
        setAside();
    }

    bool setAside() {
        const fs::path aside = freeNameBeside(file_);
        std::error_code error;
        fs::rename(file_, aside, error);
        unreadableInPlace_ = error && error != std::errc::no_such_file_or_directory;
        if (unreadableInPlace_)
            report("cannot be set aside (" + error.message() + "); nothing is saved over it");
        else if (!error)
            report("was set aside as " + aside.filename().string());
        return !unreadableInPlace_;
    }

    void report(const std::string& news) const { log_.write("store: " + file_.string() + " " + news); }

    fs::path file_;
    Log& log_;
    Durability durability_;
    Values saved_;
    bool unreadableInPlace_ = false;
};

} // namespace

FileStore::FileStore(fs::path directory, Log& log, Durability durability)
    : directory_(std::move(directory)), log_(log), durability_(durability) {}

Record& FileStore::open(const std::string& name) {
    auto& record = records_[name];
    if (!record)
        record = std::make_unique<FileRecord>(fileOf(directory_, name), log_, durability_);
    return *record;
}

fs::path FileStore::fileOf(const fs::path& directory, const std::string& name) {
    return directory / (name + ".json");
}

} // namespace zingaroo::platform
