#include "app/program.h"

#include "app/game_icon.h"
#include "app/installation.h"
#include "platform/system/system_random.h"
#include "shell/appshell.h"

#include <QThread>

#include <atomic>
#include <cstdlib>
#include <mutex>

namespace zingaroo::app {
namespace {

using namespace std::chrono_literals;

/// Long enough for a report to reach a server that answers at all, short enough for a desktop that waits on logout.
constexpr auto deliveryTime = 4s;

void endAtExitOnceSoundStarts() {
    static std::once_flag registered;
    std::call_once(registered, [] { std::atexit(Program::endAtExit); });
}

} // namespace

Program::Program(const Options& options, BuildSettings settings, const std::filesystem::path& dataFolder)
    : settings_(std::move(settings)), random_(platform::systemSeededRandom()),
      store_(dataFolder, log_, platform::Durability::Synced, platform::Saving::Behind),
      server_(options, Installation().program.parent_path() / "zingaroo-server", dataFolder / "server", log_),
      audio_(Installation().sounds, log_, endAtExitOnceSoundStarts), stage_(audio_), application_(stage_, log_),
      services_(device_, application_, dataFolder), callPlace_(dataFolder) {
    settings_.serverUrl = server_.url();
    settings_.accountOwner = server_.accountOwner();
    game_ = std::make_shared<appshell>(device_, services_.all(), settings_);
    stage_.root().addChild(game_);

    using Mode = platform::GameWindow::Mode;
    application_.window().setIcon(gameIcon());
    application_.window().open(options.windowed ? Mode::Windowed : Mode::FullScreen);
    callListener_.emplace(callPlace_, [this](platform::CallListener::Answer answer) {
        log_.write("started again on the same data: the window comes to the front");
        application_.window().bringToFront(std::move(answer));
    });
    if (!callListener_->refusal().empty())
        log_.write("a later start cannot call the window to the front: " + callListener_->refusal());
    running_ = this;
}

Program::~Program() {
    running_ = nullptr;
    application_.listen({});
    stage_.root().removeChild(*game_);
    game_.reset();
    // The stage holds on to what has left it until its next frame, and the game must be gone before the services are.
    stage_.advance(0);
}

void Program::end() {
    if (std::exchange(ended_, true))
        return;
    // A later start now finds nobody to call, and waits for the lock instead.
    callListener_.reset();
    application_.end();
    application_.window().destroy();
    awaitDelivery();
}

void Program::endAtExit() {
    Program* program = running_.exchange(nullptr);
    if (!program)
        return;
    // The display is gone, and with it the window: only the game is left to end.
    if (QThread::currentThread() == QCoreApplication::instance()->thread() && !std::exchange(program->ended_, true)) {
        program->application_.end();
        // What the game saved as it ended is on disk before the network can hold up the end, or fail it. No answer is
        // delivered during the wait, so nothing that the wait could change is saved before it.
        program->store_.finish();
        program->awaitDelivery();
    }
    // The program's own end would wait for the saves on their thread; `_Exit` does not.
    program->store_.finish();
    program->audio_.stop();
    std::_Exit(EXIT_FAILURE);
}

void Program::NetworkBeforeExit::post(const std::string& url, const Form& form, Completion done) {
    server_.post(url, form, [done = std::move(done)](const HttpResult& result) {
        // An answer has come over TLS, so the statics of the TLS layer are made by now: what registers after them runs
        // before they are destroyed.
        static std::once_flag registered;
        if (result.body)
            std::call_once(registered, [] { std::atexit(Program::endAtExit); });
        done(result);
    });
}

void Program::awaitDelivery() {
    if (!server_.finishSending(deliveryTime))
        log_.write("exit: a report to the server may not have arrived");
}

} // namespace zingaroo::app
