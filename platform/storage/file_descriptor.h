/*
 * Closes a POSIX descriptor when its owner ends or takes over another. A move leaves -1 behind,
 * which is never closed, so that two owners don't close the same number.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace zingaroo::platform {

/// Owns what `open` returned, a failure included.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    // Moving onto itself does nothing: it would otherwise close the descriptor and keep its
    // number.
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        if (this != &other) {
            if (isOpen())
                ::close(descriptor_);
            descriptor_ = std::exchange(other.descriptor_, -1);
        }
        return *this;
    }

    ~FileDescriptor() {
        if (isOpen())
            ::close(descriptor_);
    }

    bool isOpen() const { return descriptor_ >= 0; }
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

} // namespace zingaroo::platform
