#include "app/options.h"
#include "tests/harness/temporary_folder.h"

#include <gmock/gmock.h>

#include <fstream>

#include <sys/stat.h>

namespace zingaroo::app {
namespace {

using Arguments = std::vector<std::string>;

/// A folder with a certificate file by each of the names given, which holds `bytes` bytes.
class CertificateFolder : public harness::TemporaryFolder {
public:
    std::string file(const std::string& name, std::size_t bytes = 1000) const {
        const std::filesystem::path file = path() / name;
        if (!std::filesystem::exists(file))
            std::ofstream(file) << std::string(bytes, '-');
        return file;
    }
};

TEST(Options, OverrideTheBuiltInServer) {
    const CertificateFolder folder;
    const std::string a = folder.file("a.pem"), b = folder.file("b=c");
    const std::pair<Arguments, Options> cases[] = {
        {{}, {.serverUrl = "https://built.in"}},
        {{"--windowed", "--ca", a}, {.windowed = true, .serverUrl = "https://built.in", .caFile = a}},
        {{"--server", "HTTPS://example.org:8443/"}, {.serverUrl = "https://example.org:8443"}},
        {{"--server=https://[::1]/games//", "--ca=" + b}, {.serverUrl = "https://[::1]/games", .caFile = b}},
        {{"--server", "nonsense", "--help"}, {.action = Options::Action::ShowHelp}},
        {{"--version"}, {.action = Options::Action::ShowVersion}},
    };
    for (const auto& [arguments, expected] : cases)
        EXPECT_EQ(parseOptions(arguments, "https://built.in/"), expected) << testing::PrintToString(arguments);
    EXPECT_EQ(parseOptions({}, ""), Options());
}

TEST(Options, AMistakeIsRefusedWithItsReason) {
    const std::pair<Arguments, const char*> cases[] = {
        {{"--server", "http://example.org"}, "https://"},
        {{"--server", "example.org"}, "https://"},
        {{"--server", "https://"}, "https://"},
        {{"--server", "https://example.org/?a=b"}, "query"},
        {{"--server", "https://ada:secret@example.org"}, "login"},
        {{"--server"}, "needs a value"},
        {{"--server="}, "needs a value"},
        {{"--ca", "a.pem"}, "needs --server"},
        {{"--servers"}, "unknown option"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { parseOptions(mistake.first, ""); },
                    testing::ThrowsMessage<UsageError>(testing::HasSubstr(mistake.second)))
            << testing::PrintToString(mistake.first);
    }
    EXPECT_THROW(parseOptions({}, "http://built.in"), UsageError);
}

TEST(Options, OnlyARegularCertificateFileOfSaneSizeIsTaken) {
    const CertificateFolder folder;
    const std::filesystem::path pipe = folder.path() / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string largest = folder.file("largest.pem", std::size_t{4} << 20);
    std::filesystem::resize_file(folder.file("huge.pem"), std::uintmax_t{3} << 30);
    const std::pair<std::string, const char*> cases[] = {
        {largest, nullptr},
        {folder.file("over.pem", (std::size_t{4} << 20) + 1), "larger than 4 MiB"},
        {folder.path() / "huge.pem", "File too large"},
        {"/dev/zero", "Not a regular file"},
        {pipe, "Not a regular file"},
        {folder.path(), "Not a regular file"},
        {folder.path() / "missing.pem", "no such file"},
    };
    for (const auto& [file, refusal] : cases) {
        const Arguments arguments = {"--server", "https://example.org", "--ca", file};
        if (!refusal)
            EXPECT_EQ(parseOptions(arguments, "").caFile, file);
        else
            EXPECT_THAT([&] { parseOptions(arguments, ""); },
                        testing::ThrowsMessage<UsageError>(testing::HasSubstr(refusal)))
                << file;
    }
}

} // namespace
} // namespace zingaroo::app
