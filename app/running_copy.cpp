#include "app/running_copy.h"

#include "app/game_icon.h"
#include "art/art_library.h"
#include "platform/standin/sheet_presenter.h"
#include "platform/system/instance_call.h"
#include "platform/system/stderr_log.h"
#include "platform/window/window_application.h"
#include "runtime/display/stage.h"

#include <QGuiApplication>
#include <QScreen>

#include <iostream>
#include <thread>

namespace zingaroo::app {
namespace {

using namespace std::chrono_literals;
using platform::CallOutcome;

/// Long enough for a copy that is starting to open its window, or for one that is ending to deliver its last reports
/// and let go of the lock; short enough that a player who sees nothing happen has not yet given up.
constexpr auto waitForCopy = 6s;
/// How often the lock is tried again while nobody answers.
constexpr auto retryPause = 100ms;

/// The sheet's buttons play no sound here.
class Silence final : public Audio {
    struct Channel final : SoundChannel {
        void stop() override {}
        void setVolume(double) override {}
        double position() const override { return 0; }
    };

public:
    std::shared_ptr<SoundChannel> start(const Sound&, const Playback&) override { return std::make_shared<Channel>(); }
    void setGlobalVolume(double) override {}
};

struct Message {
    std::string body;
    std::string note;
};

Message messageFor(CallOutcome outcome, const std::string& why) {
    constexpr const char* onlyOne = "Only one copy of the game plays on the same progress at a time.";
    switch (outcome) {
    case CallOutcome::Behind:
        return {"Zingaroo is open already, but the desktop does not let its window come to the front.",
                "Look for it among your windows. " + std::string(onlyOne)};
    case CallOutcome::Unanswered:
        return {"Zingaroo is open already, but it does not answer: it may be busy, or stuck.",
                "Wait a moment and start it again, or close it first."};
    case CallOutcome::Unheard:
        return {"Zingaroo is open already, but it could not be asked to come to the front.",
                "Look for it among your windows, or start it again in a moment."};
    case CallOutcome::Refused:
    case CallOutcome::InFront: break;
    }
    return {"Zingaroo is open already, but its window cannot be called to the front safely: " + why + ".", onlyOne};
}

/// A window of the game's own look with the message and an OK button, until the player closes it one way or another.
void showMessage(const Message& message, char** arguments) {
    int argumentCount = 1;
    const QGuiApplication qt(argumentCount, arguments);
    QGuiApplication::setApplicationName("Zingaroo");
    QGuiApplication::setDesktopFileName("zingaroo");
    Silence silence;
    Stage stage(silence);
    const art::ArtLibrary library;
    platform::StderrLog log;
    platform::WindowApplication application(stage, log);
    platform::SheetPresenter sheets(stage, library, [](bool) {});
    application.sheetShowing = [&sheets] { return sheets.showing(); };
    application.onCoveredBack = [&sheets] { sheets.cancel(); };
    sheets.present({.title = "Zingaroo",
                    .body = message.body,
                    .note = message.note,
                    .buttons = {"OK"},
                    .answered = [](platform::Sheet::Choice) { QCoreApplication::quit(); }});

    platform::GameWindow& window = application.window();
    window.setIcon(gameIcon());
    window.setTitle("Zingaroo");
    window.open(platform::GameWindow::Mode::Windowed);
    // The stage's own size is enough for a message.
    QRect place(QPoint(), QSize(static_cast<int>(Stage::width), static_cast<int>(Stage::height))
                              .boundedTo(window.screen()->availableGeometry().size()));
    place.moveCenter(window.screen()->availableGeometry().center());
    window.setGeometry(place);
    QGuiApplication::exec();
}

} // namespace

std::optional<int> meetRunningCopy(platform::InstanceLock& lock, const std::filesystem::path& dataFolder,
                                   char** arguments) {
    const std::string running = "another copy of the game is already running on " + dataFolder.string();
    const platform::CallPlace place(dataFolder);
    const auto deadline = std::chrono::steady_clock::now() + waitForCopy;
    while (true) {
        std::string why;
        const CallOutcome outcome = platform::callRunningCopy(place, deadline, why);
        if (outcome == CallOutcome::InFront) {
            std::cerr << "zingaroo: " << running << ": its window is in front now\n";
            return 0;
        }
        if (outcome == CallOutcome::Unheard && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(retryPause);
            if (!lock.stillHeldByAnother())
                return std::nullopt;
            continue;
        }
        const Message message = messageFor(outcome, why);
        std::cerr << "zingaroo: " << running << ". " << message.body << '\n';
        showMessage(message, arguments);
        return 1;
    }
}

} // namespace zingaroo::app
