#pragma once

#include <sys/resource.h>

#include <csignal>

namespace zingaroo::harness {

/// No file can grow beyond a few bytes while this lives, as on a full disk. Unlike permissions, it binds root too.
class FullDisk {
public:
    FullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &former_);
        const rlimit tight{4, former_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &tight);
        std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FullDisk() { ::setrlimit(RLIMIT_FSIZE, &former_); }

private:
    rlimit former_{};
};

} // namespace zingaroo::harness
