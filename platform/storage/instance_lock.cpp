/*
 * Holds a `flock` on the data folder through a descriptor that stays open as long as the lock
 * object.
 */
#include "platform/storage/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

namespace zingaroo::platform {
namespace {

// The permissions are set only on a folder made here; one that existed keeps its own.
int openPrivateFolder(const std::filesystem::path& folder) {
    if (std::error_code ignored; std::filesystem::create_directories(folder, ignored))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ignored);
    // Without O_CLOEXEC a browser started by the game would hold the lock on after it.
    return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// Asking also takes the lock if it is free. Any failure but EWOULDBLOCK counts as not held.
bool isHeldByAnother(const FileDescriptor& folder) {
    return folder.isOpen() && ::flock(folder.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

} // namespace

InstanceLock::InstanceLock(const std::filesystem::path& folder)
    : folder_(openPrivateFolder(folder)), heldByAnother_(isHeldByAnother(folder_)) {}

bool InstanceLock::stillHeldByAnother() {
    if (heldByAnother_)
        heldByAnother_ = isHeldByAnother(folder_);
    return heldByAnother_;
}

} // namespace zingaroo::platform
