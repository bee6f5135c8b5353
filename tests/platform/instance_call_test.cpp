#include "platform/system/instance_call.h"
#include "tests/platform/fixtures.h"

#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QTimer>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <fstream>
#include <future>

namespace zingaroo::platform {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
namespace fs = std::filesystem;

/// A runtime folder of the test's own, and a data folder to call about.
class InstanceCallTest : public testing::Test {
protected:
    InstanceCallTest() {
        ::setenv("XDG_RUNTIME_DIR", runtime.path.c_str(), 1);
        fs::create_directory(data);
    }
    ~InstanceCallTest() override { ::unsetenv("XDG_RUNTIME_DIR"); }

    /// Calls from another thread while this one runs the event loop, as a second start calls a running game.
    CallOutcome call(const CallPlace& place, std::chrono::milliseconds patience = 5000ms) {
        auto outcome = std::async(std::launch::async, [&place, patience, this] {
            return callRunningCopy(place, std::chrono::steady_clock::now() + patience, why);
        });
        while (outcome.wait_for(1ms) != std::future_status::ready)
            QCoreApplication::processEvents();
        return outcome.get();
    }

    /// A socket bound where the listener would be, as a killed copy or a stranger leaves one.
    static FileDescriptor bindInPlace(const CallPlace& place) {
        FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        place.address().copy(address.sun_path, sizeof address.sun_path - 1);
        EXPECT_EQ(::bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        return socket;
    }

    std::array<const char*, 1> arguments{"instance_call_test"};
    int argumentCount = 1;
    QCoreApplication qt{argumentCount, const_cast<char**>(arguments.data())};
    ScratchFolder runtime;
    fs::path data = runtime.path / "data";
    fs::path folder = runtime.path / "zingaroo";
    std::string why;
};

TEST_F(InstanceCallTest, ThePlaceIsAFolderThatOnlyTheUserCanReachOrItIsRefused) {
    const ScratchFolder elsewhere;
    struct Case {
        const char* setup;
        std::function<void()> make;
        const char* refusal; ///< Empty where the place is to be taken.
    };
    const Case cases[] = {
        {"a fresh runtime folder", [] {}, ""},
        {"a runtime folder that others may read", [this] { fs::permissions(runtime.path, fs::perms(0755)); }, ""},
        {"a runtime folder that others may write in", [this] { fs::permissions(runtime.path, fs::perms(0777)); },
         "may be written in by other users"},
        {"one that all may write in, but only owners rename in", [this] { ::chmod(runtime.path.c_str(), 01777); }, ""},
        {"a folder that others may read",
         [this] {
             fs::create_directory(folder);
             ::chmod(folder.c_str(), 0750);
         },
         "is open to other users"},
        {"a link in place of the folder", [&] { fs::create_directory_symlink(elsewhere.path, folder); },
         "cannot be opened"},
        {"a file in place of the folder", [this] { std::ofstream{folder}; }, "cannot be opened"},
    };
    for (const auto& [setup, make, refusal] : cases) {
        fs::remove(folder);
        ::chmod(runtime.path.c_str(), 0700);
        make();
        const CallPlace place(data);
        if (*refusal) {
            EXPECT_THAT(place.refusal(), HasSubstr(refusal)) << setup;
            EXPECT_EQ(callRunningCopy(place, std::chrono::steady_clock::now(), why), CallOutcome::Refused) << setup;
            EXPECT_EQ(why, place.refusal()) << setup;
        } else {
            EXPECT_EQ(place.refusal(), "") << setup;
            EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all) << setup;
        }
    }
}

TEST_F(InstanceCallTest, AFolderOfAnotherUserIsRefused) {
    if (::getuid() != 0)
        GTEST_SKIP() << "needs to give the folder away";
    fs::create_directory(folder);
    ::chmod(folder.c_str(), 0700);
    ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
    EXPECT_THAT(CallPlace(data).refusal(), HasSubstr("belongs to another user"));
}

TEST_F(InstanceCallTest, OneDataFolderHasOnePlaceHoweverItIsSpelt) {
    const fs::path other = runtime.path / "other";
    fs::create_directory(other);
    fs::create_directory_symlink(data, runtime.path / "link");
    EXPECT_EQ(CallPlace(data).name(), CallPlace(runtime.path / "link").name());
    EXPECT_EQ(CallPlace(data).name(), CallPlace(runtime.path / "." / "data").name());
    EXPECT_NE(CallPlace(data).name(), CallPlace(other).name());
}

TEST_F(InstanceCallTest, TheRunningCopySaysWhetherItsWindowCameToTheFront) {
    const CallPlace place(data);
    struct Case {
        const char* window;
        std::function<void(CallListener::Answer)> bringToFront;
        CallOutcome outcome;
    };
    const Case cases[] = {
        {"in front at once", [](const CallListener::Answer& answer) { answer(true); }, CallOutcome::InFront},
        {"in front a moment later",
         [](const CallListener::Answer& answer) { QTimer::singleShot(100ms, [answer] { answer(true); }); },
         CallOutcome::InFront},
        {"kept behind", [](const CallListener::Answer& answer) { answer(false); }, CallOutcome::Behind},
        {"never told of", [](const CallListener::Answer&) {}, CallOutcome::Unanswered},
    };
    for (const auto& [window, bringToFront, outcome] : cases) {
        int calls = 0;
        const CallListener listener(place, [&](CallListener::Answer answer) {
            ++calls;
            bringToFront(std::move(answer));
        });
        ASSERT_EQ(listener.refusal(), "");
        EXPECT_EQ(call(place, 500ms), outcome) << window;
        EXPECT_EQ(calls, 1) << window;
    }
    EXPECT_EQ(call(place), CallOutcome::Unheard) << "the socket goes with the listener";
}

TEST_F(InstanceCallTest, ASocketLeftByAKilledCopyIsTakenOverAndNobodyListeningThereIsUnheard) {
    const CallPlace place(data);
    const FileDescriptor left = bindInPlace(place);
    EXPECT_EQ(call(place), CallOutcome::Unheard);
    const CallListener listener(place, [](const CallListener::Answer& answer) { answer(true); });
    EXPECT_EQ(listener.refusal(), "");
    EXPECT_EQ(call(place), CallOutcome::InFront);
}

TEST_F(InstanceCallTest, ACopyThatTakesNoCallsLeavesTheCallerToItsDeadline) {
    const CallPlace place(data);
    const FileDescriptor hung = bindInPlace(place);
    ASSERT_EQ(::listen(hung.get(), 1), 0);
    EXPECT_EQ(call(place, 300ms), CallOutcome::Unanswered);
}

TEST_F(InstanceCallTest, ACallThatWaitsWhenTheListenerEndsIsClosedUnanswered) {
    const CallPlace place(data);
    std::optional<CallListener> listener;
    CallListener::Answer stillToCome;
    listener.emplace(place, [&](CallListener::Answer answer) {
        stillToCome = std::move(answer);
        QTimer::singleShot(50ms, [&listener] { listener.reset(); });
    });
    EXPECT_EQ(call(place), CallOutcome::Unheard);
    stillToCome(true);
}

TEST_F(InstanceCallTest, ACallerThatGaveUpBeforeItWasHeardBringsNoWindowToTheFront) {
    const CallPlace place(data);
    int calls = 0;
    const CallListener listener(place, [&calls](const CallListener::Answer&) { ++calls; });
    {
        const FileDescriptor caller(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        place.address().copy(address.sun_path, sizeof address.sun_path - 1);
        ASSERT_EQ(::connect(caller.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace zingaroo::platform
