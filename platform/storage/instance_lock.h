#pragma once

#include "platform/storage/file_descriptor.h"

#include <filesystem>

namespace zingaroo::platform {

/// Keeps a second copy of the game away from a data folder for as long as it lives.
///
/// The lock is the kernel's and lies on the folder itself, so it needs no write access and ends with the process,
/// however that ends.
class InstanceLock {
public:
    /// Makes the folder, for its owner's eyes only, if it is missing.
    explicit InstanceLock(const std::filesystem::path& folder);

    /// False also where the folder cannot be made or locked at all: that is no reason not to play.
    bool heldByAnother() const { return heldByAnother_; }
    /// Tries once more to take the lock that another copy held, and tells whether that copy holds it still.
    bool stillHeldByAnother();

private:
    FileDescriptor folder_;
    bool heldByAnother_;
};

} // namespace zingaroo::platform
