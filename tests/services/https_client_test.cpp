/*
 * Runs the HTTPS client against real TLS servers on loopback and checks both what it sends and how
 * it judges what comes back. Typically a test builds a ScriptedServer, gives the client that
 * server's certificate to trust, and goes through post(), which turns the callback into a return
 * value and checks that exactly one answer came. Client and server usually share the test's
 * thread, so neither moves on unless waitUntil() runs the event loop; the endless reply is the
 * exception, with its server on a worker.
 */
#include "platform/network/https_client.h"

#include "platform/network/worker.h"
#include "platform/storage/atomic_file.h"
#include "server/game_server.h"
#include "tests/harness/process_memory.h"
#include "tests/services/scripted_server.h"

#include <QNetworkProxy>
#include <QScopeGuard>
#include <gmock/gmock.h>

#include <sys/stat.h>

namespace zingaroo::services_test {
namespace {

using namespace std::chrono_literals;
using platform::HttpsClient;
using testing::EndsWith;
using testing::HasSubstr;

// The results sit behind a shared pointer that the callback holds too, so an answer that comes
// after this function has ended still writes to live memory. With no answer at all, the wait ends
// after 30 seconds and at(0) throws, which fails the test.
HttpResult post(HttpsClient& client, const std::string& url, const Form& form = {{"win", "500"}}) {
    const auto results = std::make_shared<std::vector<HttpResult>>();
    client.post(url, form, [results](const HttpResult& result) { results->push_back(result); });
    EXPECT_TRUE(results->empty()) << "answered inside the call";
    waitUntil([&] { return !results->empty(); });
    // Normally runs out its 20 ms: it gives a second, wrong completion the time to show itself
    // before the count is checked.
    waitUntil([&] { return results->size() > 1; }, 20ms);
    EXPECT_EQ(results->size(), 1U);
    HttpResult result = results->at(0);
    EXPECT_EQ(result.body.has_value(), result.failure.empty());
    return result;
}

TEST(HttpsClient, EncodesEveryByteThatAFormGivesAMeaning) {
    ScriptedServer server;
    HttpsClient client(server.certificate());
    EXPECT_EQ(post(client, server.url(), {{"mail", "a+b@c d"}, {"x&=", "é%41"}, {"empty", ""}}).body, "hello");
    EXPECT_THAT(server.requests.at(0), HasSubstr("application/x-www-form-urlencoded"));
    // A bare plus would be read as a space, so it goes out as %2B and the space as %20. The é is
    // two bytes in UTF-8, C3 and A9, and the percent sign becomes %25, so the text %41 arrives as
    // it was and not as the letter A.
    EXPECT_THAT(server.requests.at(0), EndsWith("\r\n\r\nmail=a%2Bb%40c%20d&x%26%3D=%C3%A9%2541&empty="));
    EXPECT_EQ(post(client, server.url(), {}).body, "hello");
}

TEST(HttpsClient, ReachesTheGameServerPastAProxyAndFailsOnceItHasStopped) {
    // Nothing is expected to answer on port 1, so a client that obeyed this proxy would fail the
    // requests below. The setting holds for the whole process, hence the guard that undoes it
    // however the test ends.
    QNetworkProxy::setApplicationProxy({QNetworkProxy::HttpProxy, "127.0.0.1", 1});
    const auto restore = qScopeGuard([] { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); });
    const TemporaryFolder folder;
    std::optional<server::GameServer> server(std::in_place,
                                             server::ServerOptions{folder.path(), 0, "guest", "+ é", {}});
    HttpsClient client(server->certificateFile());
    const std::string url = server->url() + "/slots/sm.php";

    for (int request = 0; request < 10; ++request)
        EXPECT_THAT(post(client, url, {{"email16", "guest"}, {"password16", "+ é"}}).body.value(), HasSubstr("okay"));
    server.reset();
    EXPECT_FALSE(post(client, url).body);
}

TEST(HttpsClient, SendsNothingToAServerThatItCannotVerify) {
    const ScriptedServer server;
    const ScriptedServer stranger;
    // Seconds since 1970, which is in September 2001, so the certificate's term is long over.
    const ScriptedServer expired(1'000'000'000);
    const std::tuple<const char*, std::filesystem::path, std::string> cases[] = {
        {"the system's trust", {}, server.url()},
        {"another's certificate", stranger.certificate(), server.url()},
        {"another host name", server.certificate(), server.url("https://localhost")},
        {"expired", expired.certificate(), expired.url()},
    };
    for (const auto& [what, trusted, url] : cases) {
        HttpsClient client(trusted);
        EXPECT_THAT(post(client, url).failure, HasSubstr("SSL")) << what;
    }
    // The check has to fail during the handshake, before the form goes out.
    EXPECT_TRUE(server.requests.empty() && expired.requests.empty());

    HttpsClient client;
    for (const std::string& url : {server.url("http://127.0.0.1"), std::string("file:///etc/passwd"), std::string()})
        EXPECT_EQ(post(client, url).failure, "not an https address") << url;
}

TEST(HttpsClient, RefusesATrustFileWithoutACertificate) {
    const TemporaryFolder folder;
    EXPECT_THROW(HttpsClient(folder.path() / "missing"), std::runtime_error);
    // The markers are right but what stands between them is no certificate, so finding the frame
    // alone is not enough.
    platform::replaceFile(folder.path() / "bad", "-----BEGIN CERTIFICATE-----\nAAAA\n-----END CERTIFICATE-----\n");
    EXPECT_THROW(HttpsClient(folder.path() / "bad"), std::runtime_error);
    // Not waited on, nor read without end.
    ASSERT_EQ(mkfifo((folder.path() / "pipe").c_str(), 0600), 0);
    EXPECT_THROW(HttpsClient(folder.path() / "pipe"), std::runtime_error);
    EXPECT_THROW(HttpsClient("/dev/zero"), std::runtime_error);
}

TEST(HttpsClient, ABadReplyIsAFailureAndTheFormIsNotSentAgain) {
    ScriptedServer server;
    HttpsClient client(server.certificate());
    // The limit itself: one byte more is a failure below, while a reply of exactly this size is
    // taken at the end of the test.
    const QByteArray largest(HttpsClient::largestReply, 'x');
    // Chunk sizes are hexadecimal, so 100001 announces 1,048,577 bytes. The unannounced case shows
    // that the size is also counted as the bytes come in. The one cut off promises five bytes and
    // delivers three.
    const std::pair<const char*, QByteArray> cases[] = {
        {"no reply", ""},
        {"not HTTP", "nonsense\r\n\r\n"},
        {"cut off", httpReply("hello").chopped(2)},
        {"error", httpReply("{}", "500 Oops")},
        {"login wanted", httpReply("{}", "401 No\r\nWWW-Authenticate: Basic realm=\"x\"")},
        {"redirect", httpReply("{}", "307 Go\r\nLocation: /elsewhere")},
        {"too large", httpReply(largest + 'x')},
        {"too large, unannounced", "HTTP/1.1 200 OK\r\n\r\n" + largest.repeated(3)},
        {"too large, in chunks", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n100001\r\n" + largest},
        {"chunks cut off", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n"},
        {"chunks broken", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nhello\r\n0\r\n\r\n"},
        {"compressed", "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n"},
    };
    for (const auto& [what, reply] : cases) {
        server.reply = reply;
        server.requests.clear();
        // Running into the time limit would also be a failure, so it is ruled out here: the client
        // has to recognise the bad reply by itself.
        EXPECT_THAT(post(client, server.url()).failure, testing::Not(testing::AnyOf("", "no answer in time"))) << what;
        EXPECT_EQ(server.requests.size(), 1U) << what;
    }
    server.reply = httpReply(largest);
    EXPECT_EQ(std::ssize(post(client, server.url()).body.value()), largest.size());
}

using harness::memoryGoesBack;
using harness::residentBytes;

TEST(HttpsClient, AReplyWhoseHeadHasNoEndFailsAtOnceHoweverManyThereAre) {
    // On a thread of its own, the server sends as fast as the client takes.
    platform::Worker serving;
    // Runs a job on the server's thread and waits for it. Called from that thread, it would wait
    // for itself for ever.
    const auto onServer = [&serving](const std::function<void()>& job) {
        QMetaObject::invokeMethod(&serving.home(), job, Qt::BlockingQueuedConnection);
    };
    // Built and destroyed through onServer, because its sockets belong to the thread that made
    // them.
    std::optional<ScriptedServer> server;
    onServer([&server] {
        server.emplace();
        server->reply = "HTTP/1.1 200 OK\r\n";
        server->endlessly = "X-Filler: " + QByteArray(8 * 1024, 'x') + "\r\n";
    });
    // Declared after the server and the worker but before the client, so at the end the client
    // goes first, then the server on its own thread, then the worker.
    const auto stop = qScopeGuard([&] { onServer([&server] { server.reset(); }); });
    HttpsClient client(server->certificate());
    client.setTimeLimit(3s);

    const std::int64_t before = residentBytes();
    std::vector<HttpResult> results;
    for (int request = 0; request < 4; ++request)
        client.post(server->url(), {{"win", "500"}},
                    [&results](const HttpResult& result) { results.push_back(result); });
    ASSERT_TRUE(waitUntil([&] { return results.size() == 4; }, 5s));
    for (const HttpResult& result : results)
        EXPECT_EQ(result.failure, "the reply's head is too large");
    // Four replies without end may leave less than 16 MiB behind. Where memory is not given back,
    // the figure would say nothing.
    if (memoryGoesBack) {
        EXPECT_LT(residentBytes(), before + 16 * (1 << 20));
    }
}

TEST(HttpsClient, ReadsABodyByItsLengthInChunksOrToTheClose) {
    ScriptedServer server;
    HttpsClient client(server.certificate());
    // In the first case 2;x=y is a chunk of two bytes with an extension, three more bytes complete
    // "hello", and the T line is a trailer; neither extension nor trailer may reach the body.
    const std::pair<const char*, QByteArray> cases[] = {
        {"chunks", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2;x=y\r\nhe\r\n3\r\nllo\r\n0\r\nT: v\r\n\r\n"},
        {"to the close", "HTTP/1.0 200 OK\r\n\r\nhello"},
        {"lines ended by line feeds", "HTTP/1.1 200 OK\nContent-Length: 5\n\nhello"},
        {"after an interim reply", "HTTP/1.1 100 Continue\r\n\r\n" + httpReply("hello")},
        {"more than its length", httpReply("hello") + "and more"},
    };
    for (const auto& [what, reply] : cases) {
        server.reply = reply;
        EXPECT_EQ(post(client, server.url()).body, "hello") << what;
    }
    server.reply = "HTTP/1.1 204 No Content\r\n\r\n";
    EXPECT_EQ(post(client, server.url()).body, "");
}

TEST(HttpsClient, GivesUpOnASilentOrStalledServer) {
    ScriptedServer server;
    // With the connection left open, only the client's own limit can end the wait, both for
    // silence and for a body that lacks two of its five bytes.
    server.hangsUp = false;
    HttpsClient client(server.certificate());
    client.setTimeLimit(300ms);
    for (const QByteArray& reply : {QByteArray(), httpReply("hello").chopped(2)}) {
        server.reply = reply;
        EXPECT_EQ(post(client, server.url()).failure, "no answer in time");
    }
}

TEST(HttpsClient, ACompletionMayDestroyItWhichDropsTheOthers) {
    ScriptedServer silent;
    silent.reply.clear();
    silent.hangsUp = false;
    auto client = std::make_unique<HttpsClient>(silent.certificate());
    int completions = 0;
    // Destroys the client from inside its own callback, so the client must not touch itself once
    // it has called it.
    const auto destroy = [&](const HttpResult&) {
        client.reset();
        ++completions;
    };
    client->post(silent.url(), {}, destroy);
    // Makes sure that one request is really in flight. The two with an empty address then fail
    // without a server, and the first of them to complete destroys the client under the others.
    ASSERT_TRUE(waitUntil([&] { return !silent.requests.empty(); }));
    client->post("", {}, destroy);
    client->post("", {}, destroy);
    ASSERT_TRUE(waitUntil([&] { return completions > 0; }));
    // A wait that is meant to run out: neither the other refused post nor the one in flight may
    // complete any more.
    EXPECT_FALSE(waitUntil([&] { return completions > 1; }, 100ms));
}

} // namespace
} // namespace zingaroo::services_test
