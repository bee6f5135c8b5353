#include "platform/storage/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

namespace zingaroo::platform {
namespace {

int openPrivateFolder(const std::filesystem::path& folder) {
    if (std::error_code ignored; std::filesystem::create_directories(folder, ignored))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ignored);
    // Without O_CLOEXEC a browser started by the game would hold the lock on after it.
    return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

} // namespace

InstanceLock::InstanceLock(const std::filesystem::path& folder)
    : folder_(openPrivateFolder(folder)),
      heldByAnother_(folder_.isOpen() && ::flock(folder_.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {}

} // namespace zingaroo::platform
