#include "app/options.h"
#include "app/server_choice.h"
#include "runtime/data/json.h"
#include "tests/services/sandbox.h"
#include "tests/services/scripted_server.h"

#include <gmock/gmock.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <csignal>
#include <fstream>
#include <thread>

namespace zingaroo::services_test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;

// Lines stay until a test clears them, so says() answers for everything since the last clear.
// Clear it before waiting for an event that has already been logged once.
struct KeptLog final : Log {
    void write(std::string_view line) override { lines.emplace_back(line); }

    bool says(std::string_view text) const {
        return std::ranges::any_of(lines, [text](const std::string& line) { return line.find(text) != line.npos; });
    }

    std::vector<std::string> lines;
};

/// The processes that this one has started and not yet waited for.
std::vector<pid_t> children() {
    std::vector<pid_t> found;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        // An entry that is no process gives no such line, and a process may vanish between the
        // listing and the reading; both are passed over.
        if (!std::getline(stat, line) || line.rfind(')') == std::string::npos)
            continue;
        // The program's name stands in parentheses and may itself hold spaces or parentheses, so
        // the fields are counted from the last one. Of "12 (a) b) S 7" this leaves "S 7": state S,
        // parent 7.
        std::istringstream fields(line.substr(line.rfind(')') + 2));
        char state = 0;
        pid_t parent = 0;
        if (fields >> state >> parent && parent == getpid())
            found.push_back(std::stoi(entry.path().filename().string()));
    }
    return found;
}

/// Sends a login form to the chosen server and waits for the outcome.
HttpResult logIn(app::ServerChoice& choice, const Form& form) {
    std::optional<HttpResult> result;
    choice.http().post(choice.url() + "/slots/mobilelogin.php", form,
                       [&](const HttpResult& answer) { result = answer; });
    EXPECT_TRUE(waitUntil([&] { return result.has_value(); }));
    // A timeout has already been recorded as a failure; the empty result lets the caller's own
    // checks go on.
    return result.value_or(HttpResult{});
}

// A login form that asks for a new account. The real server answers it with "msg":"new" and the
// account's name and password as u and p.
const Form newAccount = {{"a", "new"}};

/// A stand-in program of the test's own: `script` for sh, which gets the arguments "--data FOLDER".
fs::path fakeStandIn(const fs::path& folder, const std::string& script) {
    // A name of its own each time, since a table may hold several for one folder.
    static int made = 0;
    fs::path program = folder / ("fake-stand-in-" + std::to_string(++made));
    // The temporary stream closes at the end of the statement, so the script is complete and no
    // longer open for writing when it is run. Linux refuses to execute a file that is open for
    // writing.
    std::ofstream(program) << "#!/bin/sh\n" << script << '\n';
    fs::permissions(program, fs::perms::owner_all);
    return program;
}

/// A stand-in program that gives `address` as the stand-in would (or says `lines` instead), with `server`'s certificate
/// in its data folder; then does `afterwards`, and waits, its standard output closed.
fs::path standInFor(const ScriptedServer& server, const fs::path& folder, const std::string& address,
                    const std::string& afterwards = "", const std::string& lines = "") {
    fs::create_directories(folder / "data");
    fs::copy_file(server.certificate(), folder / "data/certificate.pem", fs::copy_options::overwrite_existing);
    // The script sees --data as $1 and the folder as $2. The address stands in single quotes, so
    // the shell passes on characters such as ? and # as they are.
    const std::string said =
        lines.empty() ? "printf 'URL: %s\\nCertificate: %s\\n' '" + address + "' \"$2/certificate.pem\"" : lines;
    // exec turns the shell itself into the sleeping process, so killing the child leaves no sleep
    // behind. Closing the output tells the reader that no more lines will come.
    return fakeStandIn(folder, said + "\n" + afterwards + "\nexec sleep 60 >&-");
}

std::string originOf(const ScriptedServer& server) {
    std::string url = server.url();
    return url.erase(url.rfind('/'));
}

class StandInProcess : public testing::Test {
protected:
    void SetUp() override {
        // Each test of the fixture thus begins with a server that is up and has logged its
        // address.
        ASSERT_TRUE(waitUntil([&] { return log.says("listens at"); }));
    }

    // The order matters: the choice is declared last and so destroyed first, while the log it
    // writes to and the folder its server uses still exist.
    TemporaryFolder folder;
    KeptLog log;
    std::optional<app::ServerChoice> choice{std::in_place, app::Options{}, SERVER_PROGRAM, folder.path(), log};
};

TEST_F(StandInProcess, ServesFromAProcessOfItsOwnThatEndsWithTheGame) {
    EXPECT_THAT(log.lines, testing::ElementsAre(HasSubstr("the stand-in listens at https://127.0.0.1:")));
    EXPECT_EQ(choice->url(), "");
    EXPECT_THAT(logIn(*choice, newAccount).body.value_or(""), HasSubstr(R"("msg":"new")"));
    EXPECT_TRUE(fs::exists(folder.path() / "certificate.pem"));
    ASSERT_EQ(children().size(), 1U);

    // The list has to be empty straight after, so the destructor must end the process and also
    // wait for it: one that is killed but not waited for would still be found in /proc.
    choice.reset();
    EXPECT_TRUE(children().empty());
}

TEST_F(StandInProcess, OneThatHasBeenKilledStartsAgainOnItsOwnDataAtTheNextRequest) {
    const auto account = readJsonObject(logIn(*choice, newAccount).body.value_or(""));
    ASSERT_TRUE(account);
    // The new account's own name and password, so a later "okay" shows that the restarted server
    // found the data that the killed one had written.
    const Form login = {{"u", (*account)["u"].text()}, {"p", (*account)["p"].text()}};
    for (int kill = 0; kill < 2; ++kill) {
        ASSERT_EQ(children().size(), 1U);
        ::kill(children().front(), SIGKILL);
        ASSERT_TRUE(waitUntil([&] { return log.says("has ended, killed by SIGKILL"); }));
        // Without this, the old "killed" line would end the next round's wait at once, and the
        // check for the address below would be met by the line of the first start.
        log.lines.clear();
        EXPECT_THAT(logIn(*choice, login).body.value_or(""), HasSubstr(R"("r":"okay")")) << "kill " << kill;
        EXPECT_TRUE(log.says("the stand-in listens at https://127.0.0.1:"));
    }
    EXPECT_EQ(children().size(), 1U);
    choice.reset();
    EXPECT_TRUE(children().empty());
}

TEST_F(StandInProcess, StartsAgainWhereItListenedOrElsewhereWhenThatIsTaken) {
    // The only line so far ends in the address, so the port is what follows the last colon.
    const std::string first = log.lines.front();
    const int port = std::stoi(first.substr(first.rfind(':') + 1));
    // One that has answered starts again at once.
    ASSERT_TRUE(logIn(*choice, newAccount).body);
    // Taken by another program, which does as the stand-in does about the connections that its port has just closed.
    const int taken = socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    setsockopt(taken, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // The free round comes first: in it the server returns to its old port, which the second round
    // then takes while the server is down.
    for (const bool takenMeanwhile : {false, true}) {
        log.lines.clear();
        ::kill(children().front(), SIGKILL);
        ASSERT_TRUE(waitUntil([&] { return log.says("has ended, killed by SIGKILL"); }));
        if (takenMeanwhile) {
            sockaddr_in address{.sin_family = AF_INET,
                                .sin_port = htons(static_cast<std::uint16_t>(port)),
                                .sin_addr = {htonl(INADDR_LOOPBACK)},
                                .sin_zero = {}};
            ASSERT_EQ(bind(taken, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
            listen(taken, 1);
        }
        EXPECT_THAT(logIn(*choice, newAccount).body.value_or(""), HasSubstr(R"("r":"okay")")) << takenMeanwhile;
        // The line holds the port, so the very same line again means that the port was kept.
        EXPECT_EQ(log.says(first), !takenMeanwhile);
        EXPECT_EQ(log.says("could not start on its last port"), takenMeanwhile);
    }
    close(taken);
}

TEST_F(StandInProcess, TheLastReportReachesOneThatHadEndedWithoutTheEventLoop) {
    const auto account = readJsonObject(logIn(*choice, newAccount).body.value_or(""));
    ASSERT_TRUE(account);
    const Form identity = {{"id", "1"}, {"email16", (*account)["u"].text()}, {"password16", (*account)["p"].text()}};
    ::kill(children().front(), SIGKILL);
    ASSERT_TRUE(waitUntil([&] { return log.says("has ended, killed by SIGKILL"); }));

    // As the program's end does: the spin's report, then a wait without the event loop.
    Form spin = identity;
    spin.insert(spin.end(), {{"cost", "5"}, {"win", "0"}});
    choice->http().post("/slots/spin.php", spin, [](const HttpResult&) {});
    EXPECT_TRUE(choice->finishSending(4s));

    std::optional<HttpResult> start;
    choice->http().post("/slots/slotinit.php", identity, [&](const HttpResult& result) { start = result; });
    ASSERT_TRUE(waitUntil([&] { return start.has_value(); }));
    // A cost of 5 and a win of 0 take the account from 500 to 495, so the report was counted, and
    // only once.
    EXPECT_THAT(start->body.value_or(""), HasSubstr(R"("c":495)"));
}

/// Has a stand-in that runs `first` (sh) and then says that it listens where `server` does answer a login, and kills
/// it, so that the next request starts it again.
void answerOnceAndKill(std::optional<app::ServerChoice>& choice, const ScriptedServer& server, const fs::path& folder,
                       const std::string& first, KeptLog& log) {
    // The address is that of the test's ScriptedServer, so the script only plays the process while
    // the answers come from the test's own thread.
    const std::string script = first + "\nprintf 'URL: %s\\nCertificate: c\\n' '" + originOf(server) + "'";
    choice.emplace(app::Options{}, standInFor(server, folder, "", "", script), folder / "data", log);
    // The answer matters: only after one does the next request start the killed program again
    // without a pause, which the callers rely on.
    EXPECT_EQ(logIn(*choice, newAccount).body, "hello");
    ::kill(children().front(), SIGKILL);
    ASSERT_TRUE(waitUntil([&] { return log.says("has ended, killed by SIGKILL"); }));
}

TEST(StandInProcessStart, OneThatCannotHaveItsLastPortStartsOnAnotherThoughItsOutputEndsBeforeIt) {
    const ScriptedServer server;
    const TemporaryFolder folder;
    KeptLog log;
    std::optional<app::ServerChoice> choice;
    // Asked for its last port, it closes its output a moment before it ends, as a busy machine may tell it.
    answerOnceAndKill(choice, server, folder.path(), "[ \"$3\" = --port ] && { exec >&-; sleep 0.3; exit 3; }", log);

    // This one request goes through two starts: one with --port, which ends with status 3, and one
    // without it, which prints its address. In the very first start $3 was not --port either, so
    // the script's guard let it pass.
    EXPECT_EQ(logIn(*choice, newAccount).body, "hello");
    EXPECT_TRUE(log.says("could not start on its last port, exit status 3; it starts on another"));
    EXPECT_FALSE(log.says("cannot start"));
}

TEST(StandInProcessStart, TheEndTellsOfALastReportThatFoundNoStandIn) {
    const ScriptedServer server;
    const TemporaryFolder folder;
    KeptLog log;
    std::optional<app::ServerChoice> choice;
    // It listens the first time, and cannot start again.
    answerOnceAndKill(choice, server, folder.path(), "[ -e \"$2-started\" ] && exit 3; touch \"$2-started\"", log);

    // The marker file beside the data folder is there since the first start, so whatever start
    // this request causes ends with status 3, on the last port or on another.
    choice->http().post("/slots/spin.php", newAccount, [](const HttpResult&) {});
    EXPECT_FALSE(choice->finishSending(4s));
    EXPECT_TRUE(log.says("the stand-in cannot start"));
}

TEST(StandInProcessStart, AProgramThatSaysNothingOfUseLeavesOnlyLocalPlay) {
    const ScriptedServer server;
    const TemporaryFolder folder;
    const std::pair<std::string, fs::path> cases[] = {
        {"ends at once", "/bin/true"},
        {"is not there", "/nonexistent/zingaroo-server"},
        {"writes endless lines", fakeStandIn(folder.path(), "exec yes")},
        {"writes no line end", fakeStandIn(folder.path(), "exec tr -d '\\n' < /dev/zero")},
        // It is ready only once it has named its certificate too.
        {"names no certificate",
         standInFor(server, folder.path(), originOf(server), "", "printf 'URL: %s\\n' '" + originOf(server) + "'")},
    };
    // The choice is made anew for each case, so its process has to be gone before the next one
    // begins, the endless writers included. The check after the loop counts on that.
    for (const auto& [what, program] : cases) {
        KeptLog log;
        app::ServerChoice choice(app::Options{}, program, folder.path() / "data", log);
        // A limit of 5 s where the default is 30: a program that never stops writing has to be
        // given up on soon, not waited out.
        EXPECT_TRUE(waitUntil([&] { return log.says("the stand-in cannot start, so only Local play works"); }, 5s))
            << what;
        EXPECT_EQ(logIn(choice, newAccount).failure, "the stand-in server is away") << what;
    }
    EXPECT_TRUE(children().empty());
    EXPECT_TRUE(server.requests.empty());
}

TEST(StandInProcessStart, OneThatKeepsEndingIsStartedAgainAfterPausesThatDouble) {
    const ScriptedServer server; // For its certificate: nothing listens on port 1.
    struct Case {
        TemporaryFolder folder;
        std::optional<app::ServerChoice> choice;
    };
    std::array<Case, 2> cases;
    KeptLog log;
    for (const bool saysWhereItListens : {false, true}) {
        const fs::path folder = cases.at(saysWhereItListens).folder.path();
        // Each start adds its time, with fractions of a second, to a file named like the data
        // folder with "-starts" behind it, and then fails.
        const std::string ending = "date +%s.%N >> \"$2-starts\"; exit 3";
        // The second kind prints an address before it ends, so it seems to have started, yet
        // nobody answers there. That alone must not shorten the pauses.
        const fs::path program = saysWhereItListens ? standInFor(server, folder, "https://127.0.0.1:1", ending)
                                                    : fakeStandIn(folder, ending);
        cases.at(saysWhereItListens).choice.emplace(app::Options{}, program, folder / "data", log);
    }
    // A request every few milliseconds: starts at 0, 1, 3 and 7 s, where a flat pause of 1 s would start it 9 times
    // and one of 2 s would leave pauses of 2 s.
    const auto end = std::chrono::steady_clock::now() + 8500ms;
    // Keeps requests coming to both, so that a start follows as soon as its pause is over.
    while (std::chrono::steady_clock::now() < end)
        for (Case& each : cases)
            EXPECT_FALSE(logIn(*each.choice, newAccount).body);
    for (const bool saysWhereItListens : {false, true}) {
        std::ifstream file(cases.at(saysWhereItListens).folder.path() / "data-starts");
        std::vector<double> starts;
        for (double time = 0; file >> time;)
            starts.push_back(time);
        // The next pause would be 8 s and put a fifth start at 15 s, so exactly four fit into the
        // 8.5 s.
        ASSERT_EQ(starts.size(), 4U) << saysWhereItListens;
        // The least pause before start i is 2 to the power i - 1, so 1, 2 and 4 s, less 50 ms
        // because the shell takes a varying time to write its own.
        for (std::size_t i = 1; i < starts.size(); ++i)
            EXPECT_GT(starts[i] - starts[i - 1], std::ldexp(1.0, static_cast<int>(i) - 1) - 0.05)
                << saysWhereItListens << ", pause " << i;
    }
}

TEST(StandInProcessStart, ALateAnswerFromOneThatHasEndedDoesNotSpareItsSuccessorThePause) {
    const ScriptedServer server;
    const TemporaryFolder folder;
    // The first start listens at the test's server and soon ends; the next says an address where nothing listens,
    // lives a while, and ends.
    const std::string script = "echo >> \"$2-starts\"\n"
                               "if [ \"$(wc -l < \"$2-starts\")\" -eq 1 ]; then\n"
                               "  printf 'URL: %s\\nCertificate: c\\n' '" +
                               originOf(server) +
                               "'; sleep 0.5; exit 3\n"
                               "fi\n"
                               "printf 'URL: https://127.0.0.1:1\\nCertificate: c\\n'; sleep 1; exit 3";
    // The colon is the shell's command that does nothing. It takes the place of the two lines that
    // standInFor() would print, so the script, passed as what comes afterwards, does all the
    // talking. The lines in its file tell it whether this is the first start.
    const fs::path program = standInFor(server, folder.path(), "", script, ":");
    KeptLog log;
    app::ServerChoice choice(app::Options{}, program, folder.path() / "data", log);
    ASSERT_TRUE(waitUntil([&] { return log.says("listens at"); }));
    const auto firstStart = std::chrono::steady_clock::now();

    // Its answer comes only when this thread serves it, after the first has ended and the second has started.
    std::optional<HttpResult> late;
    // The ScriptedServer lives on this thread, so the sleep below keeps this request unanswered
    // while the first process ends after its 0.5 s.
    choice.http().post("/slots/spin.php", newAccount, [&](const HttpResult& result) { late = result; });
    std::this_thread::sleep_until(firstStart + 1200ms);
    std::optional<HttpResult> second;
    choice.http().post("/slots/spin.php", newAccount, [&](const HttpResult& result) { second = result; });
    ASSERT_TRUE(waitUntil([&] { return late && second; }));
    // This answer belongs to the first process. Credited to the second, it would let a third start
    // come at once and add a line to the file counted at the end.
    EXPECT_EQ(late->body, "hello");
    EXPECT_FALSE(second->body);

    // The second has answered nothing, so its next start waits 2 s from its last.
    const auto ends = [&] {
        return std::ranges::count_if(log.lines, [](const auto& line) { return line.find("has ended") != line.npos; });
    };
    ASSERT_TRUE(waitUntil([&] { return ends() == 2; }));
    // The second process lives for about 1 s, so the pause of 2 s from its start is not over: the
    // request has to fail and must not cause a start.
    EXPECT_EQ(logIn(choice, newAccount).failure, "the stand-in server is away");
    std::ifstream starts(folder.path() / "data-starts");
    EXPECT_EQ(std::count(std::istreambuf_iterator<char>(starts), {}, '\n'), 2);
}

TEST(StandInProcessStart, WhatItWritesToItsStandardErrorGoesToTheGamesLog) {
    const ScriptedServer server;
    const TemporaryFolder folder;
    // Nothing of it reaches the terminal, where a process group of its own could be stopped for writing.
    const fs::path program =
        standInFor(server, folder.path(), originOf(server), "sleep 0.5; echo 'after its lines' >&2; exit 3",
                   "echo 'before its lines' >&2; printf 'URL: %s\\nCertificate: c\\n' '" + originOf(server) + "'");
    KeptLog log;
    const app::ServerChoice choice(app::Options{}, program, folder.path() / "data", log);
    // The order of the lines is checked as well. The half second in the script keeps its last
    // message apart from the address, so that the two cannot change places in the log.
    ASSERT_TRUE(waitUntil([&] { return log.says("has ended"); }, 5s)) << testing::PrintToString(log.lines);
    EXPECT_THAT(log.lines, testing::ElementsAre("server: the stand-in says: before its lines", HasSubstr("listens at"),
                                                "server: the stand-in says: after its lines", HasSubstr("has ended")));
}

TEST(StandInProcessStart, TakesNoAddressButItsOwnPortOnLoopback) {
    const ScriptedServer elsewhere;
    const std::string origin = originOf(elsewhere);
    const std::string port = origin.substr(origin.rfind(':') + 1);
    // In the first, what looks like a loopback port is user information before the @, and the host
    // is what follows it. Others add a path, query, fragment, blank or leading zero, leave the
    // port out, or change the scheme or the host. For a port of 40000 the one with zeros behind it
    // reads 400000000, beyond the highest port, 65535.
    const std::string refused[] = {
        "https://127.0.0.1:1@127.0.0.1:" + port,
        "https://127.0.0.1:" + port + "/slots",
        "https://127.0.0.1:" + port + "?a=1",
        "https://127.0.0.1:" + port + "#a",
        "https://127.0.0.1:" + port + " ",
        "https://127.0.0.1:0" + port,
        "https://127.0.0.1:" + port + "0000",
        "https://127.0.0.1:",
        "https://127.0.0.1",
        "http://127.0.0.1:" + port,
        "https://user@127.0.0.1:" + port,
        "https://localhost:" + port,
        "https://127.0.0.10:" + port,
    };
    for (const std::string& address : refused) {
        const TemporaryFolder folder;
        KeptLog log;
        app::ServerChoice choice(app::Options{}, standInFor(elsewhere, folder.path(), address), folder.path() / "data",
                                 log);
        EXPECT_TRUE(waitUntil([&] { return log.says("cannot start"); }, 5s)) << address;
        EXPECT_FALSE(logIn(choice, {{"u", "name"}, {"p", "secret"}}).body) << address;
    }
    // The port in the list is that of a server which would have recorded a request, so the name
    // and password did not reach it.
    EXPECT_TRUE(elsewhere.requests.empty());

    // The same program with the address as it should be is heard.
    const TemporaryFolder folder;
    KeptLog log;
    // Shows that the refusals came from the address and not from the script or its certificate.
    app::ServerChoice choice(app::Options{}, standInFor(elsewhere, folder.path(), origin), folder.path() / "data", log);
    EXPECT_EQ(logIn(choice, newAccount).body, "hello");
}

TEST(StandInProcessStart, ACertificateThatCannotBeReadIsAStandInThatCannotStart) {
    const ScriptedServer server;
    // A device such as /dev/zero never ends, and a pipe without a writer holds up whoever opens it
    // for reading, so the game must not simply open and read what it finds there.
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
        {"missing", [](const fs::path& file) { fs::remove(file); }},
        {"a device",
         [](const fs::path& file) {
             fs::remove(file);
             fs::create_symlink("/dev/zero", file);
         }},
        {"a pipe",
         [](const fs::path& file) {
             fs::remove(file);
             mkfifo(file.c_str(), 0600);
         }},
        {"no certificate", [](const fs::path& file) { std::ofstream(file) << "-----BEGIN CERTIFICATE-----\n"; }},
    };
    for (const auto& [what, spoil] : cases) {
        const TemporaryFolder folder;
        const fs::path program = standInFor(server, folder.path(), originOf(server));
        // Has to come after standInFor(), which has just copied a good certificate to this place.
        spoil(folder.path() / "data/certificate.pem");
        KeptLog log;
        app::ServerChoice choice(app::Options{}, program, folder.path() / "data", log);
        EXPECT_TRUE(waitUntil([&] { return log.says("cannot start, so only Local play works: No certificate"); }, 5s))
            << what;
        EXPECT_FALSE(logIn(choice, newAccount).body) << what;
    }
    EXPECT_TRUE(server.requests.empty());
}

TEST(StandInProcessStart, HearsNothingOfWhatItWritesAfterItsTwoLines) {
    const ScriptedServer server;
    const TemporaryFolder folder;
    // 256 MiB, each line short; its status says whether all of it was read.
    const fs::path program = standInFor(server, folder.path(), originOf(server),
                                        "yes 2>/dev/null | head -c 268435456 2>/dev/null; echo $? > \"$2/flood\"");
    KeptLog log;
    app::ServerChoice choice(app::Options{}, program, folder.path() / "data", log);
    EXPECT_EQ(logIn(choice, newAccount).body, "hello");
    // head can write its 268435456 bytes only while someone reads them. Once the game closes its
    // end of the pipe, head fails, and as the last command of the pipeline it gives the status
    // that lands in this file.
    ASSERT_TRUE(waitUntil([&] { return fs::exists(folder.path() / "data/flood"); }, 20s));
    std::ifstream status(folder.path() / "data/flood");
    int code = 0;
    EXPECT_TRUE(status >> code);
    EXPECT_NE(code, 0) << "the game read all that it wrote";
    // Closing the output must not be taken for the program's end: the script has gone on to its
    // sleep and still has to be served by.
    EXPECT_EQ(logIn(choice, newAccount).body, "hello");
}

TEST(StandInProcessStart, KeepsItsDataInAFolderWhoseNameHoldsALineFeedOrBytesThatAreNoUtf8) {
    const TemporaryFolder folder;
    // The byte E9 is é in Latin-1 but not valid UTF-8 where it stands here, so a path that went
    // through a Unicode string would come out changed.
    for (const fs::path& data : {folder.path() / "line\nfeed", folder.path() / "latin-1 \xe9t\xe9"}) {
        KeptLog log;
        app::ServerChoice choice(app::Options{}, SERVER_PROGRAM, data, log);
        EXPECT_THAT(logIn(choice, newAccount).body.value_or(""), HasSubstr(R"("msg":"new")")) << data;
        EXPECT_TRUE(fs::exists(data / "certificate.pem")) << data;
    }
    // Exactly the two folders: a name altered on its way to the server would have left another one
    // beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 2);
    // Qt cannot remove a name that is no UTF-8.
    fs::remove_all(folder.path());
}

TEST(StandInProcessStart, ANamedServerStartsNothingAndOwnsItsAccountsByItsOrigin) {
    // The web's rule: a server is its scheme, host and port, whatever the path.
    const std::pair<std::string, std::string> cases[] = {
        {"https://Example.org:443/game", "https://example.org"},
        {"https://127.0.0.1:8443/a", "https://127.0.0.1:8443"},
        {"https://127.0.0.1:8443/b", "https://127.0.0.1:8443"},
        {"https://127.0.0.1:8444/a", "https://127.0.0.1:8444"},
    };
    for (const auto& [url, owner] : cases) {
        KeptLog log;
        // A server program and a data folder are given all the same, to show that no process is
        // started from them when a server is named.
        app::ServerChoice choice({.serverUrl = url}, SERVER_PROGRAM, "/nonexistent", log);
        EXPECT_EQ(choice.url(), url);
        EXPECT_EQ(choice.accountOwner(), owner);
        EXPECT_TRUE(children().empty() && log.lines.empty());
    }
}

} // namespace
} // namespace zingaroo::services_test
