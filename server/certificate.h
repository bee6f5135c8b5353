#pragma once

#include <ctime>
#include <filesystem>

namespace zingaroo::server {

/// Both in PEM form.
struct CertificateFiles {
    std::filesystem::path certificate;
    std::filesystem::path key; ///< Readable by its owner only.
};

/// The self-signed certificate for 127.0.0.1 that is kept in `directory`. A new one is made if it is missing,
/// unreadable, not the key's, not valid at `now` or about to expire. Throws `std::runtime_error`.
CertificateFiles provideCertificate(const std::filesystem::path& directory, std::time_t now);

} // namespace zingaroo::server
