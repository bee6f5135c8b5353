/*
 * Finds the user's folders from the environment, with the user database as the fallback for the
 * home. The home comes first: finding it may set HOME, which the later lookups depend on.
 */
#include "platform/storage/user_folders.h"

#include <QDir>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

namespace zingaroo::platform {
namespace {

std::filesystem::path pathOf(const QString& name) {
    return QFile::encodeName(name).toStdString();
}

/// Empty if the user database has no entry for this user, or no home in it.
std::filesystem::path homeOfUser(uid_t user) {
    // -1 where the system suggests no size; the buffer then starts at 4096 bytes.
    long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 4096);
    passwd entry{};
    passwd* found = nullptr;
    int error = 0;
    // ERANGE means that the entry did not fit. From 4096 bytes, eight doublings reach 1 MiB, where
    // the search gives up.
    while ((error = ::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found)) == ERANGE &&
           buffer.size() < (std::size_t{1} << 20))
        buffer.resize(buffer.size() * 2);
    // A missing entry is no error but leaves `found` null. `pw_dir` points into `buffer`, so the
    // path copies it before that goes.
    return !error && found && found->pw_dir ? std::filesystem::path(found->pw_dir) : std::filesystem::path();
}

} // namespace

std::filesystem::path homeFolder() {
    // Unset gives an empty path, which is not absolute and so falls through to the database.
    const std::filesystem::path given = qgetenv("HOME").toStdString();
    if (given.is_absolute())
        return given;
    const uid_t user = ::getuid();
    const std::filesystem::path home = homeOfUser(user);
    if (!home.is_absolute())
        throw std::runtime_error("there is no home folder to keep the game's progress in: HOME is not set, and the "
                                 "user database gives user " +
                                 std::to_string(user) + " none");
    qputenv("HOME", QByteArray::fromStdString(home.string()));
    return home;
}

std::filesystem::path dataFolder() {
    // Asked for even when it is not needed here, as the documents folder is found from it.
    const std::filesystem::path home = homeFolder();
    const std::filesystem::path chosen = qgetenv("XDG_DATA_HOME").toStdString();
    return (chosen.is_absolute() ? chosen : home / ".local/share") / "zingaroo";
}

std::filesystem::path documentsFolder() {
    return pathOf(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

} // namespace zingaroo::platform
