#pragma once

#include "app/desktop_services.h"
#include "app/options.h"
#include "app/server_choice.h"
#include "art/art_library.h"
#include "platform/audio/system_audio.h"
#include "platform/storage/file_store.h"
#include "platform/system/instance_call.h"
#include "platform/system/stderr_log.h"
#include "platform/system/system_clock.h"
#include "shell/build_settings.h"

#include <atomic>

namespace zingaroo::app {

/// The game in its window, with all that it runs on. It plays while the `QGuiApplication`'s event loop runs, and is
/// ended by `end` once that has stopped, whatever stopped it: a quit signal, the window's close, the options menu.
/// The display's loss ends the process from within the loop, and so ends the program on its way.
class Program {
public:
    /// Throws `std::runtime_error` if the options' certificate file is of no use.
    Program(const Options& options, BuildSettings settings, const std::filesystem::path& dataFolder);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    /// Lets the game keep what it would lose, such as a spin under way, and gives what it reported to the server a
    /// few seconds to arrive, with the window already gone. Once only; nothing of the game runs afterwards.
    void end();

    /// The window system's library ends the process by `exit` when the display goes away, from the game's thread, in
    /// the middle of the event loop. Registered with `std::atexit` once the audio library has made its statics, and
    /// again once the network's are made (see `NetworkBeforeExit`), this runs before they go: it ends the program as
    /// any other way out does, then the audio thread, under which those statics would otherwise be destroyed, and then
    /// the process, without them. The game's own objects are not destroyed, but what they keep was kept as it changed,
    /// once the saves under way are done. After a program's destructor this does nothing.
    static void endAtExit();

private:
    /// Passes the requests on to the server, and registers `endAtExit` again once one has had an answer. The TLS layer
    /// makes statics with the first connection, which comes after the sound has started, so they would be destroyed
    /// before `endAtExit` runs; each request has a connection of its own, and a report at the end would find them gone.
    class NetworkBeforeExit final : public Http {
    public:
        explicit NetworkBeforeExit(Http& server) : server_(server) {}
        void post(const std::string& url, const Form& form, Completion done) override;

    private:
        Http& server_;
    };

    void awaitDelivery();

    static inline std::atomic<Program*> running_ = nullptr;

    // Each member may use those above it, which outlive it.
    BuildSettings settings_;
    platform::StderrLog log_;
    platform::SystemClock clock_;
    SeededRandom random_;
    platform::FileStore store_;
    ServerChoice server_;
    platform::SystemAudio audio_;
    NetworkBeforeExit network_{server_.http()};
    art::ArtLibrary library_;
    Stage stage_;
    platform::WindowApplication application_;
    Device device_{stage_, library_, application_, clock_, random_, store_, network_, log_};
    DesktopServices services_;
    std::shared_ptr<DisplayObject> game_;
    platform::CallPlace callPlace_;
    /// Brings the window to the front for a later start on the same data, while there is a window.
    std::optional<platform::CallListener> callListener_;
    bool ended_ = false;
};

} // namespace zingaroo::app
