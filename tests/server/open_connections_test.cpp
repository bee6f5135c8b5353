#include "server/open_connections.h"

#include "server/certificate.h"
#include "tests/server/clients.h"
#include "tests/server/system_faults.h"

#include <gmock/gmock.h>
#include <openssl/ssl.h>

#include <cerrno>
#include <filesystem>
#include <future>
#include <optional>

namespace zingaroo::server {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::EndsWith;
using testing::StartsWith;

const std::string aRequest = "POST / HTTP/1.1\r\nContent-Length: 0\r\n\r\n";
const auto answerOk = [](const std::string&) { return std::string("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"); };

/// For a client that reads slowly.
constexpr int smallBuffer = 16 << 10;

/// Larger than what the sockets between server and client hold, so that sending it waits for the client's reading.
std::string largeAnswer() {
    const std::string body(std::size_t{8} << 20, 'z');
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::size_t entriesOf(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
}

/// Open files and threads of this process.
std::pair<std::size_t, std::size_t> heldByTheProcess() {
    return {entriesOf("/proc/self/fd"), entriesOf("/proc/self/task")};
}

std::string served(int port, ClientManner manner = {}) {
    RawClient client(port, manner);
    return client.send(aRequest) ? client.answer() : "";
}

class OpenConnectionsTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = fs::temp_directory_path() / "zingaroo-connections-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern.data()));
        folder = pattern;
        const CertificateFiles files = provideCertificate(folder, std::time(nullptr));
        ASSERT_EQ(SSL_CTX_use_certificate_chain_file(tls.get(), files.certificate.c_str()), 1);
        ASSERT_EQ(SSL_CTX_use_PrivateKey_file(tls.get(), files.key.c_str(), SSL_FILETYPE_PEM), 1);
    }
    void TearDown() override {
        clearSystemFaults();
        connections.reset();
        fs::remove_all(folder);
    }

    /// A listening socket on a free loopback port, which `port` then names.
    int listening() {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        bind(socket, reinterpret_cast<sockaddr*>(&address), size);
        listen(socket, SOMAXCONN);
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
        return socket;
    }
    void open(ConnectionLimits limits, OpenConnections::Serve serve = answerOk) {
        connections.emplace(listening(), *tls, limits, std::move(serve));
    }

    fs::path folder;
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
    int port = 0;
    std::optional<OpenConnections> connections;
};

constexpr ConnectionLimits quick{
    .deadline = 2s, .mostReceived = 1024, .mostOpen = 16, .loopCount = 2, .workerCount = 2};

TEST_F(OpenConnectionsTest, LetsTheOldestUnreadConnectionGoWhenANewOneFindsThemAllOpen) {
    // A deadline longer than the client waits, so that only making room can serve it.
    open({.deadline = 1min, .mostReceived = 1024, .mostOpen = 16, .loopCount = 1, .workerCount = 1});
    const auto silent = silentClients(port, 40);
    EXPECT_THAT(served(port), EndsWith("\r\n\r\nok"));
    EXPECT_TRUE(closedByServer(silent.front()->descriptor));
}

TEST_F(OpenConnectionsTest, CountsTheDeadlineFromTheAccept) {
    open(quick);
    // Silent for most of the deadline, then a handshake and a request that trickles in.
    const auto accepted = std::chrono::steady_clock::now();
    RawClient client(port, {.helloAfter = quick.deadline * 4 / 5});
    ASSERT_TRUE(client.handshaken);
    for (bool sending = client.send("POST / HTTP/1.1\r\nX-Trickle: "); sending && !client.heard();) {
        std::this_thread::sleep_for(100ms);
        sending = client.send("a");
    }
    EXPECT_THAT(client.answer(), StartsWith("HTTP/1.1 400"));
    // Counted from the end of the handshake, it would have run out only at 1.8 deadlines.
    EXPECT_LT(std::chrono::steady_clock::now() - accepted, quick.deadline * 3 / 2);
}

TEST_F(OpenConnectionsTest, GivesAnAnswerItsOwnDeadlineAndNeverTakesItToMakeRoom) {
    const std::string answer = largeAnswer();
    // Most of the request's own deadline goes by before the answer is ready.
    const auto thinking = quick.deadline * 3 / 5;
    open({.deadline = quick.deadline, .mostReceived = 1024, .mostOpen = 4, .loopCount = 1, .workerCount = 2},
         [&](const std::string&) {
             std::this_thread::sleep_for(thinking);
             return answer;
         });
    const auto start = std::chrono::steady_clock::now();
    // Each reads nothing until its time comes, and then all there is.
    const auto readingAt = [&](std::chrono::milliseconds time) {
        return std::async(std::launch::async, [this, &start, time] {
            RawClient client(port, {.receiveBuffer = smallBuffer});
            client.send(aRequest);
            std::this_thread::sleep_for(start + time - std::chrono::steady_clock::now());
            return client.answer().size();
        });
    };
    // Past the request's deadline, within the answer's.
    auto patient = readingAt(quick.deadline * 6 / 5);
    // Past the answer's too.
    auto absent = readingAt(thinking + quick.deadline * 7 / 4);
    // While both are being answered, more connections come than there is room for.
    std::this_thread::sleep_for(thinking + quick.deadline / 5);
    const auto silent = silentClients(port, 8);

    EXPECT_EQ(patient.get(), answer.size());
    EXPECT_LT(absent.get(), answer.size());
}

TEST_F(OpenConnectionsTest, WaitsAWhileWhenTheSystemCannotTakeAConnection) {
    open(quick);
    for (const int error : {ENOBUFS, ENOMEM, EMFILE}) {
        failSystemCall(SystemCall::Accept, 1, error);
        auto client = std::async(std::launch::async, [this] { return served(port); });
        std::this_thread::sleep_for(500ms);
        const int tries = systemCallCount(SystemCall::Accept);
        clearSystemFaults();
        // Each loop tries again about ten times a second; one that does not wait, some thousands of times.
        EXPECT_LT(tries, 50) << error;
        EXPECT_THAT(client.get(), EndsWith("\r\n\r\nok")) << error;
    }
}

TEST_F(OpenConnectionsTest, TakesNoTlsErrorThatAnEarlierCallLeftForItsOwn) {
    // Its sending waits for the client, which is harmless unless taken for a failure.
    const std::string answer = largeAnswer();
    open(quick, [&](const std::string&) { return answer; });
    leaveTlsErrorsAfterWaits(true);
    RawClient client(port, {.receiveBuffer = smallBuffer});
    ASSERT_TRUE(client.send(aRequest));
    EXPECT_EQ(client.answer().size(), answer.size());
}

TEST_F(OpenConnectionsTest, LeavesNothingBehindWhenItCannotStart) {
    constexpr auto loops = static_cast<int>(quick.loopCount);
    constexpr auto workers = static_cast<int>(quick.workerCount);
    const std::tuple<const char*, SystemCall, int, int> cases[] = {
        {"the first loop's epoll", SystemCall::EpollCreate, 1, EMFILE},
        {"the last loop's wake-up", SystemCall::EventFd, loops, EMFILE},
        {"the second loop's thread", SystemCall::ThreadCreate, 2, EAGAIN},
        {"the last worker's thread", SystemCall::ThreadCreate, loops + workers, EAGAIN},
    };
    for (const auto& [what, call, nth, error] : cases) {
        const auto before = heldByTheProcess();
        failSystemCall(call, nth, error);
        EXPECT_THROW(open(quick), std::runtime_error) << what;
        clearSystemFaults();
        EXPECT_EQ(heldByTheProcess(), before) << what;
    }
    open(quick);
    EXPECT_THAT(served(port), EndsWith("\r\n\r\nok"));
}

} // namespace
} // namespace zingaroo::server
