#include "platform/storage/atomic_file.h"

#include "platform/storage/file_descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>

namespace zingaroo::platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t modeBeforeUmask = 0666;
// As many as the system follows before it calls it a loop.
constexpr int mostLinks = 40;
// A killed save can leave its hidden file behind, and what cannot be taken away, such as a folder of that name, makes
// way for the next of these names.
constexpr int freshNames = 10;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code fill(const FileDescriptor& file, std::string_view bytes, Durability durability) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.get(), bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return lastError();
    }
    return durability == Durability::Synced && ::fsync(file.get()) != 0 ? lastError() : std::error_code();
}

/// Writes a file that gets its name only when it is whole. Not every file system can.
bool writeThenName(const fs::path& path, std::string_view bytes, Durability durability) {
    const FileDescriptor file(::open(path.parent_path().c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, modeBeforeUmask));
    if (!file.isOpen() || fill(file, bytes, durability))
        return false;
    const std::string nameless = "/proc/self/fd/" + std::to_string(file.get());
    return ::linkat(AT_FDCWD, nameless.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

std::error_code writeNew(const fs::path& path, std::string_view bytes, Durability durability) {
    if (writeThenName(path, bytes, durability))
        return {};
    const FileDescriptor file(::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, modeBeforeUmask));
    return file.isOpen() ? fill(file, bytes, durability) : lastError();
}

/// A name is on the disk only when its folder is. Some file systems refuse this, and then nothing more can be done.
void syncName(const fs::path& path, Durability durability) {
    if (durability == Durability::Unsynced)
        return;
    const FileDescriptor folder(::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.isOpen())
        ::fsync(folder.get());
}

fs::path freshNameBeside(const fs::path& path) {
    const std::string hidden = "." + path.filename().string() + ".new";
    fs::path fresh;
    for (int number = 0; number < freshNames; ++number) {
        fresh = path.parent_path() / (number == 0 ? hidden : hidden + "-" + std::to_string(number));
        if (::unlink(fresh.c_str()) == 0 || errno == ENOENT)
            break;
    }
    return fresh;
}

fs::path freeNameBeside(const fs::path& file) {
    for (int number = 1;; ++number) {
        fs::path name = file.string() + ".unreadable-" + std::to_string(number);
        if (std::error_code ignored; !fs::exists(fs::symlink_status(name, ignored)))
            return name;
    }
}

std::error_code replace(const fs::path& target, std::string_view bytes, Durability durability) {
    if (bytes.size() > largestFile)
        return std::make_error_code(std::errc::file_too_large);
    std::error_code error;
    const fs::path path = fs::absolute(followLinks(target), error);
    if (error)
        return error;
    // A loop of links, which a rename would break.
    if (std::error_code ignored; fs::is_symlink(fs::symlink_status(path, ignored)))
        return std::make_error_code(std::errc::too_many_symbolic_link_levels);
    if (fs::create_directories(path.parent_path(), error))
        syncName(path.parent_path(), durability);
    if (error)
        return error;

    const fs::path fresh = freshNameBeside(path);
    error = writeNew(fresh, bytes, durability);
    if (!error)
        fs::rename(fresh, path, error);
    if (error)
        ::unlink(fresh.c_str());
    else
        syncName(path, durability);
    return error;
}

} // namespace

bool replaceFile(const fs::path& path, std::string_view bytes, std::string* error, Durability durability) {
    const std::error_code failure = replace(path, bytes, durability);
    if (failure && error)
        *error = failure.message();
    return !failure;
}

FileContent readFile(const fs::path& path, std::size_t largest) {
    using Status = FileContent::Status;

    // Without O_NONBLOCK, a pipe in the file's place would be waited on for ever.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file.isOpen() && (errno == ENOENT || errno == ENOTDIR))
        return {Status::Missing};
    struct stat facts = {};
    if (!file.isOpen() || ::fstat(file.get(), &facts) != 0)
        return {Status::Failed, lastError().message()};
    if (!S_ISREG(facts.st_mode))
        return {Status::Failed, "Not a regular file"};
    if (static_cast<std::uintmax_t>(facts.st_size) > largest)
        return {Status::Failed, "File too large"};

    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(facts.st_size));
    std::array<char, 16384> block{};
    while (const ssize_t count = ::read(file.get(), block.data(), block.size())) {
        if (count > 0)
            bytes.append(block.data(), static_cast<std::size_t>(count));
        else if (errno != EINTR)
            return {Status::Failed, lastError().message()};
    }
    return {Status::Read, std::move(bytes)};
}

fs::path followLinks(const fs::path& path) {
    fs::path followed = path;
    for (int link = 0; link < mostLinks; ++link) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(followed, error)))
            break;
        const fs::path target = fs::read_symlink(followed, error);
        if (error)
            break;
        followed = target.is_absolute() ? target : followed.parent_path() / target;
    }
    return followed;
}

fs::path setAside(const fs::path& path, std::error_code& error) {
    const fs::path file = followLinks(path);
    const fs::path aside = freeNameBeside(file);
    fs::rename(file, aside, error);
    return aside;
}

fs::path keepCopyAside(const fs::path& path, std::error_code& error) {
    const fs::path file = followLinks(path);
    const fs::path aside = freeNameBeside(file);
    error.clear();
    if (::link(file.c_str(), aside.c_str()) != 0)
        fs::copy_file(file, aside, error);
    return aside;
}

} // namespace zingaroo::platform
