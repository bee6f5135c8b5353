#include "platform/storage/atomic_file.h"

#include "platform/storage/file_descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <random>

namespace zingaroo::platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t modeBeforeUmask = 0666;
// Until it is given the mode of the file that it replaces, a new file is open to no one else.
constexpr mode_t modeUntilKept = 0600;
constexpr mode_t modeKept = S_IRWXU | S_IRWXG | S_IRWXO;
// As many as the system follows before it calls it a loop.
constexpr int mostLinks = 40;
// A fresh name is taken only if nothing holds it, and one that something took meanwhile makes way for another.
constexpr int freshNames = 10;
// What stands in the place may change while the file is put there: it is looked at again this often.
constexpr int mostPlacings = 4;
constexpr std::string_view freshSuffix = ".new-";
constexpr const char* notALinkToAFile = "Not a link to a regular file";
constexpr const char* notAFile = "Not a regular file";
constexpr const char* linkInPlace = "A symbolic link is in its place, and is left as it is";

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code errorOf(std::errc code) {
    return std::make_error_code(code);
}

/// True when `path` itself is a link, whatever it leads to.
bool isLink(const fs::path& path) {
    struct stat facts = {};
    return ::lstat(path.c_str(), &facts) == 0 && S_ISLNK(facts.st_mode);
}

bool sameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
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

/// A hidden name beside `name` that no one else gives, so that nothing of anyone's is ever taken for a leftover. It
/// begins with as much of `name` as leaves room for the rest in the longest name that a folder holds.
std::string freshNameBeside(const std::string& name) {
    thread_local std::mt19937_64 random{std::random_device()()};
    std::array<char, 17> digits{};
    std::snprintf(digits.data(), digits.size(), "%016llx", static_cast<unsigned long long>(random()));
    const std::string suffix = std::string(freshSuffix) + digits.data();
    return "." + name.substr(0, NAME_MAX - 1 - suffix.size()) + suffix;
}

bool isFreshName(std::string_view name) {
    constexpr std::size_t digits = 16;
    if (!name.starts_with('.') || name.size() < 2 + freshSuffix.size() + digits)
        return false;
    const std::string_view end = name.substr(name.size() - freshSuffix.size() - digits);
    return end.starts_with(freshSuffix) && std::ranges::all_of(end.substr(freshSuffix.size()), [](char digit) {
               return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f');
           });
}

/// A file that replaces another takes on what it can of it: who may read and write it, and whose it is. What the file
/// system refuses stays as it was made, open to no one else.
void takeOn(const FileDescriptor& file, const struct stat* replaced) {
    if (!replaced)
        return;
    // Only root may give a file away, and then it stays the owner's.
    if (::geteuid() == 0)
        (void)!::fchown(file.get(), replaced->st_uid, replaced->st_gid);
    ::fchmod(file.get(), replaced->st_mode & modeKept);
}

/// A file written beside the one that it is to take the place of.
struct Fresh {
    std::string name;
    struct stat facts = {};
};

/// A whole new file in `folder` under a fresh name that nothing held, made so that it cannot take the place of
/// anything there. `replaced` is what it is to replace, if anything.
std::error_code writeFresh(const FileDescriptor& folder, const std::string& name, std::string_view bytes,
                           Durability durability, const struct stat* replaced, Fresh& fresh) {
    const mode_t mode = replaced ? modeUntilKept : modeBeforeUmask;
    // Named only when it is whole, where the file system can.
    if (const FileDescriptor file(::openat(folder.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode)); file.isOpen()) {
        if (const std::error_code error = fill(file, bytes, durability))
            return error;
        takeOn(file, replaced);
        ::fstat(file.get(), &fresh.facts);
        const std::string nameless = "/proc/self/fd/" + std::to_string(file.get());
        for (int attempt = 0; attempt < freshNames; ++attempt) {
            fresh.name = freshNameBeside(name);
            if (::linkat(AT_FDCWD, nameless.c_str(), folder.get(), fresh.name.c_str(), AT_SYMLINK_FOLLOW) == 0)
                return {};
            if (errno != EEXIST)
                break;
        }
    }
    for (int attempt = 0; attempt < freshNames; ++attempt) {
        fresh.name = freshNameBeside(name);
        const FileDescriptor file(
            ::openat(folder.get(), fresh.name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, mode));
        if (!file.isOpen() && errno == EEXIST)
            continue;
        if (!file.isOpen())
            return lastError();
        ::fstat(file.get(), &fresh.facts);
        takeOn(file, replaced);
        return fill(file, bytes, durability);
    }
    return errorOf(std::errc::file_exists);
}

/// Takes away the fresh file, and nothing that may have come in its place.
void removeFresh(const FileDescriptor& folder, const Fresh& fresh) {
    struct stat found = {};
    if (!fresh.name.empty() && ::fstatat(folder.get(), fresh.name.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0 &&
        sameFile(found, fresh.facts))
        ::unlinkat(folder.get(), fresh.name.c_str(), 0);
}

bool cannotExchange(int error) {
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

/// Puts the fresh file in the place of `name`, which must then hold a regular file, or nothing unless it is what a
/// link leads to. Looking and replacing are one step: the file is exchanged with what stands there, and what that put
/// aside is looked at and put back unless it is a regular file. Gives the reason of a failure, or nothing.
std::string place(const FileDescriptor& folder, const Fresh& fresh, const std::string& name, bool linked) {
    const bool mayMake = !linked;
    const auto refusal = [linked](const struct stat& found) {
        return linked ? notALinkToAFile : S_ISLNK(found.st_mode) ? linkInPlace : notAFile;
    };
    for (int placing = 0; placing < mostPlacings; ++placing) {
        struct stat there = {};
        if (::fstatat(folder.get(), name.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT)
                return lastError().message();
            if (!mayMake)
                return notALinkToAFile;
            if (::renameat2(folder.get(), fresh.name.c_str(), folder.get(), name.c_str(), RENAME_NOREPLACE) == 0)
                return {};
            // Where the file system cannot be asked not to replace, nothing was there a moment ago.
            if (cannotExchange(errno) && ::renameat(folder.get(), fresh.name.c_str(), folder.get(), name.c_str()) == 0)
                return {};
            if (errno != EEXIST)
                return lastError().message();
            continue;
        }
        if (!S_ISREG(there.st_mode))
            return refusal(there);
        if (::renameat2(folder.get(), fresh.name.c_str(), folder.get(), name.c_str(), RENAME_EXCHANGE) != 0) {
            if (errno == ENOENT)
                continue;
            // Where the file system cannot exchange, what was looked at a moment ago is replaced.
            if (cannotExchange(errno) && ::renameat(folder.get(), fresh.name.c_str(), folder.get(), name.c_str()) == 0)
                return {};
            return lastError().message();
        }
        struct stat aside = {};
        if (::fstatat(folder.get(), fresh.name.c_str(), &aside, AT_SYMLINK_NOFOLLOW) != 0)
            return {};
        if (S_ISREG(aside.st_mode)) {
            ::unlinkat(folder.get(), fresh.name.c_str(), 0);
            return {};
        }
        // Something else took the place between the look and the exchange, and goes back to it.
        ::renameat2(folder.get(), fresh.name.c_str(), folder.get(), name.c_str(), RENAME_EXCHANGE);
        return refusal(aside);
    }
    return "What is in its place keeps changing";
}

/// A name is on the disk only when its folder is. Some file systems refuse this, and then nothing more can be done.
void syncFolder(const FileDescriptor& folder, Durability durability) {
    if (durability == Durability::Synced)
        ::fsync(folder.get());
}

void syncName(const fs::path& path, Durability durability) {
    if (durability == Durability::Unsynced)
        return;
    const FileDescriptor folder(::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.isOpen())
        ::fsync(folder.get());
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
std::string replace(const fs::path& given, std::string_view bytes, Durability durability, AtLink atLink) {
    if (bytes.size() > largestFile)
        return errorOf(std::errc::file_too_large).message();
    std::error_code error;
    const fs::path file = fs::absolute(given, error);
    if (error)
        return error.message();
    // A link is saved through to a regular file that is there, and to nothing else: what lies outside the link's own
    // folder is never made, nor replaced when it is a folder, a device, a pipe or the like.
    const bool linked = isLink(file);
    if (linked && atLink == AtLink::Refuse)
        return linkInPlace;
    const fs::path path = linked ? followLinks(file) : file;
    struct stat replaced = {};
    const bool replacing = ::lstat(path.c_str(), &replaced) == 0;
    if (replacing && !S_ISREG(replaced.st_mode))
        return linked ? notALinkToAFile : S_ISLNK(replaced.st_mode) ? linkInPlace : notAFile;
    if (linked && !replacing)
        return notALinkToAFile;
    if (!linked && fs::create_directories(path.parent_path(), error))
        syncName(path.parent_path(), durability);
    if (error)
        return error.message();

    // Each step from here is in the one folder that was opened, wherever its name may lead meanwhile.
    const FileDescriptor folder(::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen())
        return lastError().message();
    Fresh fresh;
    if (const std::error_code failure =
            writeFresh(folder, path.filename(), bytes, durability, replacing ? &replaced : nullptr, fresh)) {
        removeFresh(folder, fresh);
        return failure.message();
    }
    const std::string failure = place(folder, fresh, path.filename(), linked);
    if (!failure.empty()) {
        removeFresh(folder, fresh);
        return failure;
    }
    syncFolder(folder, durability);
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

bool replaceFile(const fs::path& path, std::string_view bytes, std::string* error, Durability durability,
                 AtLink atLink) {
    const std::string failure = replace(path, bytes, durability, atLink);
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
    for (;;) {
        const fs::path aside = freeNameBeside(path);
        error.clear();
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0)
            return aside;
        // A name that was free a moment ago may have been taken since, and is never replaced.
        if (errno == EEXIST)
            continue;
        if (cannotExchange(errno))
            fs::rename(path, aside, error);
        else
            error = lastError();
        return aside;
    }
}

void removeLeftovers(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (isFreshName(entry->path().filename().string()) &&
            entry->symlink_status(error).type() == fs::file_type::regular)
            ::unlink(entry->path().c_str());
    }
}

fs::path keepCopyAside(const fs::path& path, std::error_code& error) {
    const fs::path aside = freeNameBeside(path);
    error.clear();
    if (::linkat(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), AT_SYMLINK_FOLLOW) != 0)
        fs::copy_file(path, aside, error);
    return aside;
}

} // namespace zingaroo::platform
