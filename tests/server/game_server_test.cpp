#include "server/certificate.h"
#include "server/game_server.h"
#include "tests/server/clients.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <openssl/ssl.h>

#include <poll.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <future>
#include <optional>
#include <sstream>
#include <thread>

namespace zingaroo::server {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using testing::HasSubstr;

constexpr const char* formType = "application/x-www-form-urlencoded";

std::string contents(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

std::size_t residentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmRSS:"))
            return std::stoul(line.substr(6)) * 1024;
    return 0;
}

class GameServerTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = fs::temp_directory_path() / "zingaroo-server-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern.data()));
        folder = pattern;
        options = {.directory = folder / "data/server", .anonymousUser = "guest", .anonymousPassword = "pw", .now = {}};
        server.emplace(options);
    }
    void TearDown() override {
        server.reset();
        fs::remove_all(folder);
    }

    /// Verifies the certificate and the address, as the game does.
    httplib::Client client() const {
        httplib::Client https(server->url());
        https.set_ca_cert_path(server->certificateFile().string());
        https.enable_server_certificate_verification(true);
        return https;
    }
    Json post(const std::string& path, const std::string& body) const {
        const httplib::Result result = client().Post(path, body, formType);
        if (!result)
            throw std::runtime_error(httplib::to_string(result.error()));
        return Json::parse(result->body);
    }
    std::string settingsResult() const { return post("/slots/sm.php", "email16=guest&password16=pw")["r"]; }

    fs::path folder;
    ServerOptions options;
    std::optional<GameServer> server;
};

TEST_F(GameServerTest, ConcurrentSpinsAllCountAndSurviveARestartOnTheSamePort) {
    const Json issued = post("/slots/mobilelogin.php", "a=new");
    const std::string user = issued["u"];
    const std::string password = issued["p"];
    const std::string identity = std::string("id=1&email16=") + user + "&password16=" + password;
    constexpr int spinCount = 12;
    std::vector<std::future<Json>> spins;
    spins.reserve(spinCount);
    for (int i = 0; i < spinCount; ++i)
        spins.push_back(
            std::async(std::launch::async, [&] { return post("/slots/spin.php", identity + "&cost=5&win=15"); }));
    for (auto& spin : spins)
        EXPECT_EQ(spin.get()["r"], "okay");

    const std::string certificate = contents(server->certificateFile());
    options.port = server->port();
    server.emplace(options);
    EXPECT_EQ(post("/slots/slotinit.php", identity)["c"], 620);
    EXPECT_EQ(contents(server->certificateFile()), certificate);
    for (const auto& file : fs::directory_iterator(options.directory))
        EXPECT_EQ(contents(file).find(password), std::string::npos) << file;
}

TEST_F(GameServerTest, HasItsLoopbackPortToItself) {
    EXPECT_FALSE(SilentClient("127.0.0.2", server->port()).connected);
    for (const int port : {server->port(), -1, 65536}) {
        options.port = port;
        EXPECT_THROW(GameServer{options}, std::runtime_error) << port;
    }
    EXPECT_EQ(settingsResult(), "okay");
}

TEST_F(GameServerTest, StopsPromptlyDespiteOpenConnections) {
    const SilentClient silent("127.0.0.1", server->port());
    httplib::Client keptAlive = client();
    keptAlive.set_keep_alive(true);
    ASSERT_TRUE(silent.connected && keptAlive.Post("/slots/sm.php", "id=0", formType));

    const auto start = std::chrono::steady_clock::now();
    server.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3)); // The time-outs are 5 seconds.
}

TEST_F(GameServerTest, TurnsAwayWhatIsNotASmallForm) {
    EXPECT_EQ(client().Get("/slots/sm.php")->status, 404);
    EXPECT_THAT(client().Post("/slots/mobilelogin.php", httplib::MultipartFormDataItems{{"a", "new", "", ""}})->body,
                HasSubstr("could not be read"));
    httplib::Client compressing = client();
    compressing.set_compress(true);
    EXPECT_THAT(compressing.Post("/slots/sm.php", std::string(1 << 20, 'a'), formType)->body,
                HasSubstr("could not be read"));
    EXPECT_EQ(settingsResult(), "okay");
}

TEST_F(GameServerTest, AnswersEndlessHeadersWithAnErrorAndClosesWithoutGrowing) {
    const std::size_t before = residentBytes();
    RawClient client(server->port());
    ASSERT_TRUE(client.send("POST /slots/sm.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"));
    std::string lines;
    for (int i = 0; i < 64; ++i)
        lines += "X-Filler: " + std::string(100, 'a') + "\r\n";
    std::size_t sent = 0;
    constexpr std::size_t plenty = std::size_t{64} << 20;
    while (sent < plenty && !client.heard() && client.send(lines))
        sent += lines.size();
    client.send("\r\n");

    EXPECT_LT(sent, plenty);
    EXPECT_THAT(client.answer(), testing::StartsWith("HTTP/1.1 400"));
    EXPECT_LT(residentBytes(), before + (std::size_t{32} << 20));
    EXPECT_EQ(settingsResult(), "okay");
}

TEST_F(GameServerTest, ReadsARequestWhoseTailWaitsInTheTlsLayer) {
    // A little over one read's worth, and the server takes one record at a time.
    const std::string head = "GET /nothing HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Filler: ";
    const std::string request = head + std::string(5000, 'a') + "\r\n\r\n";
    const std::string_view text = request;
    std::vector<std::string_view> oneByteRecords;
    for (std::size_t i = 0; i < 15; ++i)
        oneByteRecords.push_back(text.substr(i, 1));
    oneByteRecords.push_back(text.substr(15));
    const std::pair<const char*, std::vector<std::string_view>> cases[] = {
        {"two records", {text.substr(0, 15), text.substr(15)}},
        // As a client that writes line by line may: its last record is read after fifteen others, with nothing left
        // in the socket to wake the server.
        {"fifteen of a byte and the rest", oneByteRecords},
    };
    for (const auto& [what, records] : cases) {
        RawClient client(server->port());
        ASSERT_TRUE(client.sendAsRecords(records)) << what;
        EXPECT_THAT(client.answer(), testing::StartsWith("HTTP/1.1 404")) << what;
    }
}

TEST_F(GameServerTest, SpeaksTheHttpOfCommonClients) {
    const std::string head =
        "POST /slots/sm.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: " + std::string(formType) + "\r\n";
    const std::string form = "email16=guest&password16=pw";
    const std::string length = "Content-Length: " + std::to_string(form.size()) + "\r\n";
    const std::string chunk = (std::ostringstream() << std::hex << form.size()).str() + "\r\n" + form + "\r\n";
    // The head, and what is sent after the first answer, if any.
    const std::tuple<const char*, std::string, std::string> cases[] = {
        {"waits for 100 Continue before its body", head + "Expect: 100-continue\r\n" + length + "\r\n", form},
        {"expects 100 Continue and sends its body at once", head + "Expect: 100-continue\r\n" + length + "\r\n" + form,
         ""},
        {"ends its chunks with a trailer",
         head + "Transfer-Encoding: chunked\r\n\r\n" + chunk + "0\r\nX-Checksum: 1\r\nX-Other: 2\r\n\r\n", ""},
        {"names the identity coding", head + "Transfer-Encoding: identity\r\n" + length + "\r\n" + form, ""},
    };
    for (const auto& [what, first, then] : cases) {
        RawClient client(server->port());
        ASSERT_TRUE(client.send(first)) << what;
        std::string answer;
        if (!then.empty()) {
            EXPECT_EQ(client.answerUpTo("\r\n\r\n"), "HTTP/1.1 100 Continue\r\n\r\n") << what;
            client.send(then);
        }
        answer = client.answer();
        EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 200")) << what;
        EXPECT_THAT(answer, HasSubstr(R"("r":"okay")")) << what;
    }
}

TEST_F(GameServerTest, CutsOffRequestsThatTrickleAndServesTheNext) {
    // More than there are workers, each sending a byte at a time and never finishing.
    std::vector<std::future<std::string>> trickles;
    for (int i = 0; i < 6; ++i)
        trickles.push_back(std::async(std::launch::async, [port = server->port()] {
            RawClient client(port);
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            bool sending = client.send("POST /slots/sm.php HTTP/1.1\r\nX-Trickle: ");
            while (sending && !client.heard() && std::chrono::steady_clock::now() < giveUp) {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                sending = client.send("a");
            }
            return client.answer();
        }));
    for (auto& trickle : trickles)
        EXPECT_THAT(trickle.get(), testing::StartsWith("HTTP/1.1 400"));
    EXPECT_EQ(settingsResult(), "okay");
}

TEST_F(GameServerTest, ClosesEachSilentConnectionByItsDeadlineFromItsAccept) {
    // Many more than the server has threads, all accepted at once.
    const auto silent = silentClients(server->port(), 200);
    std::size_t closed = 0;
    // The deadline is 5 seconds; this leaves room for a loaded machine, not for a second round of them.
    for (const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(9);
         closed < silent.size() && std::chrono::steady_clock::now() < giveUp;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        closed = std::ranges::count_if(silent, [](const auto& client) { return closedByServer(client->descriptor); });
    }
    EXPECT_EQ(closed, silent.size());
    EXPECT_EQ(settingsResult(), "okay");
}

TEST_F(GameServerTest, ServesWhileAFewHundredSilentConnectionsAreHeldOpen) {
    std::atomic<bool> holding = true;
    std::atomic<int> held = 0;
    // One program that keeps its connections open, and opens another for each that the server closes.
    std::thread holder([&, port = server->port()] {
        auto silent = silentClients(port, 300);
        held = 300;
        while (holding) {
            for (auto& client : silent)
                if (closedByServer(client->descriptor))
                    client = std::make_unique<SilentClient>("127.0.0.1", port);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    while (held == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));

    // Patient as the game is.
    httplib::Client patient = client();
    patient.set_connection_timeout(std::chrono::seconds(15));
    patient.set_read_timeout(std::chrono::seconds(15));
    int served = 0;
    for (int i = 0; i < 5; ++i) {
        const httplib::Result result = patient.Post("/slots/sm.php", "email16=guest&password16=pw", formType);
        served += result && Json::parse(result->body)["r"] == "okay";
    }
    holding = false;
    holder.join();
    EXPECT_EQ(served, 5);
}

TEST_F(GameServerTest, AnswersARequestThatIsSlowToCommitAfterTheDeadline) {
    server.reset();
    std::atomic<bool> slow = false;
    // The clock is asked inside the request's transaction.
    options.now = [&slow] {
        if (slow)
            std::this_thread::sleep_for(std::chrono::seconds(7));
        return std::time(nullptr);
    };
    server.emplace(options);
    const Json issued = post("/slots/mobilelogin.php", "a=new");
    const std::string identity =
        "id=1&email16=" + issued["u"].get<std::string>() + "&password16=" + issued["p"].get<std::string>();

    slow = true;
    httplib::Client patient = client();
    patient.set_read_timeout(std::chrono::seconds(30));
    const httplib::Result spin = patient.Post("/slots/spin.php", identity + "&cost=5&win=15", formType);
    slow = false;
    ASSERT_TRUE(spin) << httplib::to_string(spin.error());
    EXPECT_EQ(Json::parse(spin->body)["r"], "okay");
    EXPECT_EQ(post("/slots/slotinit.php", identity)["c"], 510);
}

TEST_F(GameServerTest, ServesAsQuicklyBesideAClientThatFloodsItWithHeaders) {
    const auto timeOfGoodRequests = [this] {
        std::vector<std::chrono::steady_clock::duration> times;
        for (int i = 0; i < 7; ++i) {
            const auto start = std::chrono::steady_clock::now();
            EXPECT_EQ(settingsResult(), "okay");
            times.push_back(std::chrono::steady_clock::now() - start);
        }
        std::ranges::nth_element(times, times.begin() + 3);
        return times[3];
    };
    const auto alone = timeOfGoodRequests();

    std::atomic<bool> flooding = true;
    std::atomic<int> refused = 0;
    std::thread flooder([&, port = server->port()] {
        std::string lines;
        for (int i = 0; i < 64; ++i)
            lines += "X-Filler: " + std::string(100, 'a') + "\r\n";
        while (flooding) {
            RawClient client(port);
            for (bool sending = client.send("POST /slots/sm.php HTTP/1.1\r\n"); sending && flooding;)
                sending = client.send(lines);
            ++refused;
        }
    });
    while (refused == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const auto beside = timeOfGoodRequests();
    flooding = false;
    flooder.join();
    // Alone, a request takes milliseconds; the margin is for a machine that is busy with other work.
    EXPECT_LT(beside, alone * 10);
}

TEST_F(GameServerTest, RenewsACertificateThatCannotServe) {
    const std::time_t now = std::time(nullptr);
    const std::time_t year = std::time_t{365} * 86400;
    const CertificateFiles files = provideCertificate(options.directory, now);
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"expired", [&] { provideCertificate(options.directory, now - 20 * year); }},
        {"not yet valid", [&] { provideCertificate(options.directory, now + 20 * year); }},
        {"cut short", [&] { fs::resize_file(files.certificate, 100); }},
        {"no key", [&] { fs::remove(files.key); }},
        {"another key", [&] { fs::rename(provideCertificate(folder, now).key, files.key); }},
    };
    for (const auto& [name, spoil] : cases) {
        SCOPED_TRACE(name);
        spoil();
        server.emplace(options);
        EXPECT_EQ(settingsResult(), "okay");
        EXPECT_EQ(fs::status(files.key).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
}

TEST_F(GameServerTest, LeavesADamagedDatabaseAloneAndDoesNotStart) {
    server.reset();
    const fs::path file = options.directory / "accounts.sqlite";
    std::ofstream(file) << "not a database";
    EXPECT_THROW(GameServer{options}, std::runtime_error);
    EXPECT_EQ(contents(file), "not a database");
}

} // namespace
} // namespace zingaroo::server
