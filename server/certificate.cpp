#include "server/certificate.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

namespace zingaroo::server {
namespace {

namespace fs = std::filesystem;

using Bio = std::unique_ptr<BIO, decltype(&BIO_free)>;
using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

constexpr int lifetimeDays = 3650;

/// Renewing this early keeps a certificate from expiring under a running server.
constexpr std::time_t renewalMargin = std::time_t{30} * 86400;

/// Keeps two servers that start together from leaving the key of one beside the certificate of the other.
class DirectoryLock {
public:
    explicit DirectoryLock(const fs::path& directory) : descriptor_(open(directory.c_str(), O_RDONLY | O_CLOEXEC)) {
        // A file system without locks is no reason not to start.
        flock(descriptor_, LOCK_EX);
    }
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;
    ~DirectoryLock() { close(descriptor_); }

private:
    int descriptor_;
};

void require(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error("cannot make the server's certificate");
}

bool isUsable(const CertificateFiles& files, std::time_t now) {
    const Bio certificateFile(BIO_new_file(files.certificate.c_str(), "r"), BIO_free);
    const Bio keyFile(BIO_new_file(files.key.c_str(), "r"), BIO_free);
    if (!certificateFile || !keyFile)
        return false;
    // Without this OpenSSL would ask at the terminal for the passphrase of an encrypted file.
    pem_password_cb* noPassphrase = [](char*, int, int, void*) { return -1; };
    const Certificate certificate(PEM_read_bio_X509(certificateFile.get(), nullptr, noPassphrase, nullptr), X509_free);
    const Key key(PEM_read_bio_PrivateKey(keyFile.get(), nullptr, noPassphrase, nullptr), EVP_PKEY_free);
    std::time_t soon = now + renewalMargin;
    return certificate && key && X509_check_private_key(certificate.get(), key.get()) == 1 &&
           X509_verify(certificate.get(), key.get()) == 1 &&
           X509_cmp_time(X509_get0_notBefore(certificate.get()), &now) < 0 &&
           X509_cmp_time(X509_get0_notAfter(certificate.get()), &soon) > 0;
}

void addExtension(X509* certificate, int kind, const char* value) {
    X509V3_CTX context{};
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    const std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)> extension(
        X509V3_EXT_conf_nid(nullptr, &context, kind, value), X509_EXTENSION_free);
    require(extension && X509_add_ext(certificate, extension.get(), -1) == 1);
}

Certificate selfSign(EVP_PKEY* key, std::time_t now) {
    Certificate owner(X509_new(), X509_free);
    X509* certificate = owner.get();
    require(certificate != nullptr);
    X509_NAME* name = X509_get_subject_name(certificate);
    const auto* commonName = reinterpret_cast<const unsigned char*>("Zingaroo stand-in server");
    require(X509_set_version(certificate, X509_VERSION_3) &&
            ASN1_INTEGER_set_int64(X509_get_serialNumber(certificate), now) &&
            X509_NAME_add_entry_by_NID(name, NID_commonName, MBSTRING_ASC, commonName, -1, -1, 0) &&
            X509_set_issuer_name(certificate, name) && X509_set_pubkey(certificate, key) &&
            X509_time_adj_ex(X509_getm_notBefore(certificate), -1, 0, &now) &&
            X509_time_adj_ex(X509_getm_notAfter(certificate), lifetimeDays, 0, &now));
    // Whoever trusts this certificate trusts one loopback server, and nothing else that its key might sign.
    addExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
    addExtension(certificate, NID_ext_key_usage, "serverAuth");
    addExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1");
    addExtension(certificate, NID_subject_key_identifier, "hash");
    require(X509_sign(certificate, key, EVP_sha256()) > 0);
    return owner;
}

/// A file cut short needs no care here: the next start finds it unreadable and makes a new one.
Bio createFile(const fs::path& file, mode_t mode) {
    fs::remove(file);
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category(), "cannot create " + file.string());
    return {BIO_new_fd(descriptor, BIO_CLOSE), BIO_free};
}

void generate(const CertificateFiles& files, std::time_t now) {
    // An RSA key would hold up the game's first start.
    const Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    require(key != nullptr);
    const Certificate certificate = selfSign(key.get(), now);
    const Bio keyFile = createFile(files.key, 0600);
    const Bio certificateFile = createFile(files.certificate, 0644);
    require(keyFile && certificateFile &&
            PEM_write_bio_PrivateKey(keyFile.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) &&
            PEM_write_bio_X509(certificateFile.get(), certificate.get()));
}

} // namespace

CertificateFiles provideCertificate(const fs::path& directory, std::time_t now) {
    CertificateFiles files{.certificate = directory / "certificate.pem", .key = directory / "key.pem"};
    const DirectoryLock lock(directory);
    if (!isUsable(files, now)) {
        // The next user of OpenSSL on this thread would take these errors for its own.
        ERR_clear_error();
        generate(files, now);
    }
    return files;
}

} // namespace zingaroo::server
