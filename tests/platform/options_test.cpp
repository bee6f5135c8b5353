#include "app/options.h"

#include <gmock/gmock.h>

namespace zingaroo::app {
namespace {

using Arguments = std::vector<std::string>;

TEST(Options, OverrideTheBuiltInServer) {
    const std::pair<Arguments, Options> cases[] = {
        {{}, {.serverUrl = "https://built.in"}},
        {{"--windowed", "--ca", "a.pem"}, {.windowed = true, .serverUrl = "https://built.in", .caFile = "a.pem"}},
        {{"--server", "HTTPS://example.org:8443/"}, {.serverUrl = "https://example.org:8443"}},
        {{"--server=https://[::1]/games//", "--ca=b=c"}, {.serverUrl = "https://[::1]/games", .caFile = "b=c"}},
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

} // namespace
} // namespace zingaroo::app
