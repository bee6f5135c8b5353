/*
 * Runs the drive program, and once the server program too, as real child processes and talks to
 * them over their pipes. Program wraps one child: ask() writes a command and reads exactly one
 * line back, so questions and answers stay in step. play() runs a list of steps and compares each
 * whole answer. Each test keeps its data in the fixture's folder, which outlives the programs that
 * the test starts.
 */
#include "tests/harness/temporary_folder.h"

#include <QImage>
#include <QProcess>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace zingaroo::harness {
namespace {

using Json = nlohmann::json;
using testing::Contains;

/// A program at the other end of a pair of pipes.
class Program {
public:
    Program(const char* file, const QStringList& arguments) { process_.start(file, arguments); }
    // Waits after the kill, so that the child is gone before the fixture's folder is cleared away.
    ~Program() {
        process_.kill();
        process_.waitForFinished(patienceMilliseconds);
    }

    std::string readLine() {
        // Data may arrive in pieces, so this waits until a whole line is there. Silence or an
        // early exit throws with the child's log, which fails the test instead of hanging it.
        while (!process_.canReadLine()) {
            if (!process_.waitForReadyRead(patienceMilliseconds))
                throw std::runtime_error("no answer; the log: " + process_.readAllStandardError().toStdString());
        }
        return process_.readLine().trimmed().toStdString();
    }

    Json ask(const std::string& command) {
        process_.write((command + '\n').c_str());
        return Json::parse(readLine());
    }

    /// Ends its input, and gives its exit code, or -1 if it crashed or hangs.
    int finish() {
        // The end of its input is the child's sign to finish by itself, unlike the kill in the
        // destructor.
        process_.closeWriteChannel();
        const bool exited =
            process_.waitForFinished(patienceMilliseconds) && process_.exitStatus() == QProcess::NormalExit;
        return exited ? process_.exitCode() : -1;
    }

private:
    // Two minutes, granted to each wait and not to the whole test.
    static constexpr int patienceMilliseconds = 120'000;

    QProcess process_;
};

/// A command, and what its answer holds besides `"ok": true`.
struct Step {
    std::string command;
    // The default asks for nothing but ok.
    const char* answer = "{}";
};

void play(Program& drive, std::initializer_list<Step> steps) {
    for (const Step& step : steps) {
        // The comparison is of whole objects, so a field that the step does not name fails it as
        // well.
        Json expected = Json::parse(step.answer);
        expected["ok"] = true;
        EXPECT_EQ(drive.ask(step.command), expected) << step.command;
    }
}

constexpr const char* reached = R"({"reached": true})";
constexpr const char* missed = R"({"reached": false})";

class Drive : public testing::Test {
protected:
    QString file(const char* name) const { return QString::fromStdString(folder.path() / name); }

    TemporaryFolder folder;
};

TEST_F(Drive, AnswersEachCommandAsItComes) {
    // The clock is fixed, so times can be compared exactly: the stored lastb is 1700000000 - 3600
    // = 1699996400. Values are put before the start, since put is refused afterwards, as the
    // mistakes below show. The credits can be followed through the steps: 2700 coins, 2699 after
    // one losing spin, and 3099 after the bonus adds 400.
    Program drive(DRIVE_PROGRAM, {"--data", file("game"), "--size", "1280x720", "--now", "1700000000"});
    play(drive, {
                    {R"(put gametype "1")"},
                    {R"(put facebook "1")"},
                    {"put runonce1 1"},
                    {"start"},
                    {"events", R"({"events": [{"kind": "page", "value": "/mobile/"},
                                              {"kind": "placement", "value": "main_menu"}]})"},
                    {"tap slot2btn", missed},
                    {"tap saledialog.closebtn", reached},
                    {"get saledialog", R"({"shown": false})"},
                    {"swipe left"},
                    {"get slot9btn", R"({"shown": true, "frame": 1})"},
                    {"swipe right"},
                    {"tap gearbtn", reached},
                    {"type userbox someone"},
                    {"type userbox Ann Lee"},
                    {"get userbox", R"({"shown": true, "text": "Ann Lee"})"},
                    {"key back"},
                    {"billing success com.zingaroo.100"},
                    {"reward com_zingaroo_700"},
                    {"bag coins", R"({"value": 2700})"},
                    {"bag embedSWF", R"({"value": null})"},
                    {"tap slot1btn", reached},
                    {"wait 1.5"},
                    {"store lastb", R"({"value": 1699996400})"},
                    {"tap embedSWF.saledialog.closebtn", reached},
                    {"app deactivate"},
                    {"app activate"},
                    {"tap pausedialog", reached},
                    {"stops 1234 4561 1234 4561 1234"},
                    {"tap embedSWF.spin_btn", reached},
                    {"wait 10"},
                    {"store credits", R"({"value": 2699})"},
                    // A label, whose taps go to the button that it lies on.
                    {"tap embedSWF.bonustime", reached},
                    {"store credits", R"({"value": 3099})"},
                    {"shot " + file("screen.png").toStdString()},
                });
    EXPECT_THAT(drive.ask("tree")["paths"], Contains("embedSWF.mcWrapper.selectableHudOptions.txtwin"));
    // The picture must have the size given on the command line.
    EXPECT_EQ(QImage(file("screen.png")).size(), QSize(1280, 720));

    // Some of these are unknown or malformed, while others, such as start and put, merely come too
    // late. Each must be answered with an error and leave the program running, which the steps
    // after the loop depend on.
    for (const char* mistake : {"", "dance", "start", "put l 2", "tap nothing", "wait soon", "stops 1234", "key any"}) {
        const Json answer = drive.ask(mistake);
        EXPECT_TRUE(answer["ok"] == false && answer["error"].is_string()) << mistake << ": " << answer;
    }

    // With no bonus under way, the window's close asks the program to end at once.
    play(drive, {{"close", R"({"ended": true})"}, {"end"}, {"store credits", R"({"value": 3099})"}});
    // A tap needs a running game, whereas store has just answered after the end because it does
    // not.
    EXPECT_EQ(drive.ask("tap embedSWF.spin_btn")["error"], "the program has ended");
    EXPECT_EQ(drive.finish(), 0);
}

TEST_F(Drive, RefusesAClockThatItCannotCountInMillisecondsWithItsUsage) {
    // Starts a fresh program for each clock, as the clock is set only on the command line. Gives
    // the exit code and the log.
    const auto run = [this](const QString& now) {
        QProcess drive;
        drive.start(DRIVE_PROGRAM, {"--data", file("game"), "--now", now});
        drive.write("start\nwait 1\n");
        drive.closeWriteChannel();
        drive.waitForFinished(120'000);
        return std::pair(drive.exitCode(), drive.readAllStandardError().toStdString());
    };
    // The first, times 1000, is just past the largest 64-bit integer. Then come the limits of that
    // type, a number beyond it, and 2^53 + 1 with either sign, the first whole numbers that a
    // double cannot hold. The last two are not written as plain whole numbers.
    for (const char* refused :
         {"9223372036854776", "9223372036854775807", "-9223372036854775808", "99999999999999999999", "9007199254740993",
          "-9007199254740993", "18e8", "1800000000s"}) {
        const auto [code, log] = run(refused);
        EXPECT_EQ(code, 2) << refused;
        EXPECT_THAT(log, testing::HasSubstr("usage: drive --data DIR")) << refused;
    }
    // The limits themselves, 2^53 with either sign, are still taken.
    for (const char* taken : {"9007199254740992", "-9007199254740992", "0"})
        EXPECT_EQ(run(taken).first, 0) << taken;
}

// While replies are held, the connecting text stays up long enough to be read. After the release,
// a wait of 0 is enough for the reply to arrive and hide it, and the values checked last are
// there.
TEST_F(Drive, TalksToTheServerProgramAndHoldsItsReplies) {
    Program server(SERVER_PROGRAM, {"--data", file("server")});
    // Each call reads the server's next line and keeps what follows the first colon and space, so
    // the colon inside a URL does no harm.
    const auto announced = [&server] { return QString::fromStdString(server.readLine()).section(": ", 1); };
    // Read in a statement of its own, because the server announces its URL first and the value for
    // --ca second.
    const QString url = announced();
    Program drive(DRIVE_PROGRAM, {"--data", file("game"), "--server", url, "--ca", announced()});
    play(drive, {
                    {"start"},
                    {"replies hold"},
                    {"tap shareemail.okaybtn", reached},
                    {"wait 1"},
                    {"get loadtxt", R"({"shown": true, "text": "Connecting to server..."})"},
                    {"replies release"},
                    {"wait 0"},
                    {"get loadtxt", R"({"shown": false})"},
                    {"store gametype", R"({"value": 2})"},
                    {"bag hudstyle", R"({"value": 3})"},
                });
    EXPECT_EQ(drive.finish(), 0);
}

} // namespace
} // namespace zingaroo::harness
