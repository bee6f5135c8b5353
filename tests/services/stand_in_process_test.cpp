#include "app/options.h"
#include "app/server_choice.h"
#include "platform/network/https_client.h"
#include "tests/services/sandbox.h"

#include <gmock/gmock.h>

#include <signal.h>

#include <fstream>

namespace zingaroo::services_test {
namespace {

using testing::HasSubstr;

struct KeptLog final : Log {
    void write(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

/// The processes that this one has started and not yet waited for.
std::vector<pid_t> children() {
    std::vector<pid_t> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line) || line.rfind(')') == std::string::npos)
            continue;
        std::istringstream fields(line.substr(line.rfind(')') + 2));
        char state = 0;
        pid_t parent = 0;
        if (fields >> state >> parent && parent == getpid())
            found.push_back(std::stoi(entry.path().filename().string()));
    }
    return found;
}

class StandInProcess : public testing::Test {
protected:
    std::optional<HttpResult> newAccount() {
        std::optional<HttpResult> result;
        client.post(choice->url() + "/slots/mobilelogin.php", {{"a", "new"}},
                    [&](const HttpResult& answer) { result = answer; });
        waitUntil([&] { return result.has_value(); });
        return result;
    }

    TemporaryFolder folder;
    KeptLog log;
    std::optional<app::ServerChoice> choice{std::in_place, app::Options{}, SERVER_PROGRAM, folder.path(), log};
    platform::HttpsClient client{choice->trustedCertificates()};
};

TEST_F(StandInProcess, ServesFromAProcessOfItsOwnThatEndsWithTheGame) {
    EXPECT_THAT(log.lines, testing::ElementsAre(HasSubstr("the stand-in listens at https://127.0.0.1:")));
    EXPECT_EQ(choice->trustedCertificates(), folder.path() / "certificate.pem");
    EXPECT_THAT(newAccount()->body.value_or(""), HasSubstr(R"("msg":"new")"));
    const std::vector<pid_t> standIn = children();
    ASSERT_EQ(standIn.size(), 1U);

    choice.reset();
    EXPECT_TRUE(children().empty());
}

TEST_F(StandInProcess, OneThatHasBeenKilledIsAServerThatIsAway) {
    ASSERT_EQ(children().size(), 1U);
    kill(children().front(), SIGKILL);
    EXPECT_FALSE(newAccount()->body);
    choice.reset();
}

TEST(StandInProcessStart, AProgramThatSaysNothingLeavesOnlyLocalPlay) {
    const TemporaryFolder folder;
    KeptLog log;
    for (const char* program : {"/bin/true", "/nonexistent/zingaroo-server"}) {
        const app::ServerChoice choice(app::Options{}, program, folder.path(), log);
        EXPECT_EQ(choice.url(), "");
        EXPECT_EQ(choice.trustedCertificates(), "");
        EXPECT_THAT(log.lines.back(), HasSubstr("the stand-in cannot start, so only Local play works")) << program;
    }
    EXPECT_TRUE(children().empty());
}

TEST(StandInProcessStart, ANamedServerStartsNothingAndOwnsItsAccountsByItsOrigin) {
    KeptLog log;
    const app::ServerChoice choice({.serverUrl = "https://Example.org:443/game"}, SERVER_PROGRAM, "/nonexistent", log);
    EXPECT_EQ(choice.url(), "https://Example.org:443/game");
    EXPECT_EQ(choice.accountOwner(), "https://example.org");
    EXPECT_TRUE(children().empty() && log.lines.empty());
}

} // namespace
} // namespace zingaroo::services_test
