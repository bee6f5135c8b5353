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
constexpr const char* notALinkToAFile = "Not a link to a regular file";

std::error_code lastError() {
    return {errno, std::generic_category()};
}

/// True when `path` itself is a link, whatever it leads to.
bool isLink(const fs::path& path) {
    struct stat facts = {};
    return ::lstat(path.c_str(), &facts) == 0 && S_ISLNK(facts.st_mode);
}

/// True when `path` itself is a regular file, not a link to one.
bool isRegularFile(const fs::path& path) {
    struct stat facts = {};
    return ::lstat(path.c_str(), &facts) == 0 && S_ISREG(facts.st_mode);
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

/// What `path` leads to through any symbolic links. It need not exist.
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

/// Gives the reason of a failure, or nothing.
std::string replace(const fs::path& given, std::string_view bytes, Durability durability) {
    if (bytes.size() > largestFile)
        return std::make_error_code(std::errc::file_too_large).message();
    std::error_code error;
    const fs::path file = fs::absolute(given, error);
    if (error)
        return error.message();
    // A link is saved through to a regular file that is there, and to nothing else: what lies outside the link's own
    // folder is never made, nor replaced when it is a folder, a device, a pipe or the like.
    const bool linked = isLink(file);
    const fs::path path = linked ? followLinks(file) : file;
    if (linked && !isRegularFile(path))
        return notALinkToAFile;
    if (!linked && fs::create_directories(path.parent_path(), error))
        syncName(path.parent_path(), durability);
    if (error)
        return error.message();

    const fs::path fresh = freshNameBeside(path);
    error = writeNew(fresh, bytes, durability);
    // Once more at the last moment, as what the link leads to may have made way for something else meanwhile.
    if (!error && linked && !isRegularFile(path)) {
        ::unlink(fresh.c_str());
        return notALinkToAFile;
    }
    if (!error)
        fs::rename(fresh, path, error);
    if (error) {
        ::unlink(fresh.c_str());
        return error.message();
    }
    syncName(path, durability);
    return {};
}

/// Opens for reading the very file that `found` holds, even if its name has gone to another since.
int openLookedAt(const FileDescriptor& found, const fs::path& path, const struct stat& facts) {
    const std::string looked = "/proc/self/fd/" + std::to_string(found.get());
    const int file = ::open(looked.c_str(), O_RDONLY | O_CLOEXEC);
    if (file >= 0 || errno != ENOENT)
        return file;
    // Without /proc, by its name again, and then it must be the same file.
    const int named = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat opened = {};
    if (named >= 0 &&
        (::fstat(named, &opened) != 0 || opened.st_dev != facts.st_dev || opened.st_ino != facts.st_ino)) {
        ::close(named);
        errno = ESTALE;
        return -1;
    }
    return named;
}

} // namespace

bool replaceFile(const fs::path& path, std::string_view bytes, std::string* error, Durability durability) {
    const std::string failure = replace(path, bytes, durability);
    if (!failure.empty() && error)
        *error = failure;
    return failure.empty();
}

FileContent readFile(const fs::path& path, std::size_t largest) {
    using Status = FileContent::Status;

    // Looked at before it is opened for reading: a pipe would be waited on for ever, and opening a device can be an
    // act of its own.
    const FileDescriptor found(::open(path.c_str(), O_PATH | O_CLOEXEC));
    if (!found.isOpen()) {
        const std::error_code error = lastError();
        if (error == std::errc::no_such_file_or_directory && isLink(path))
            return {Status::Failed, "The link leads to nothing"};
        if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
            return {Status::Missing};
        return {Status::Failed, error.message()};
    }
    struct stat facts = {};
    if (::fstat(found.get(), &facts) != 0)
        return {Status::Failed, lastError().message()};
    if (!S_ISREG(facts.st_mode))
        return {Status::Failed, "Not a regular file"};
    if (static_cast<std::uintmax_t>(facts.st_size) > largest)
        return {Status::Failed, "File too large"};

    const FileDescriptor file(openLookedAt(found, path, facts));
    if (!file.isOpen())
        return {Status::Failed, lastError().message()};
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(facts.st_size));
    std::array<char, 16384> block{};
    while (const ssize_t count = ::read(file.get(), block.data(), block.size())) {
        if (count > 0)
            bytes.append(block.data(), static_cast<std::size_t>(count));
        else if (errno != EINTR)
            return {Status::Failed, lastError().message()};
        if (bytes.size() > largest)
            return {Status::Failed, "File too large"};
    }
    return {Status::Read, std::move(bytes)};
}

fs::path setAside(const fs::path& path, std::error_code& error) {
    // The name itself makes way: what a link leads to may be anything of anyone's, and stays as it is.
    const fs::path aside = freeNameBeside(path);
    fs::rename(path, aside, error);
    return aside;
}

fs::path keepCopyAside(const fs::path& path, std::error_code& error) {
    const fs::path aside = freeNameBeside(path);
    error.clear();
    if (::linkat(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), AT_SYMLINK_FOLLOW) != 0)
        fs::copy_file(path, aside, error);
    return aside;
}

} // namespace zingaroo::platform
