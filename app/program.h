#pragma once

#include "app/desktop_services.h"
#include "app/options.h"
#include "app/server_choice.h"
#include "art/art_library.h"
#include "platform/audio/system_audio.h"
#include "platform/storage/file_store.h"
#include "platform/system/stderr_log.h"
#include "platform/system/system_clock.h"
#include "shell/build_settings.h"

namespace zingaroo::app {

/// The game in its window, with all that it runs on. It plays while the `QGuiApplication`'s event loop runs.
class Program {
public:
    /// Throws `std::runtime_error` if the options' certificate file is of no use.
    Program(const Options& options, BuildSettings settings, const std::filesystem::path& dataFolder);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

private:
    // Each member may use those above it, which outlive it.
    BuildSettings settings_;
    platform::StderrLog log_;
    platform::SystemClock clock_;
    SeededRandom random_;
    platform::FileStore store_;
    ServerChoice server_;
    platform::SystemAudio audio_;
    art::ArtLibrary library_;
    Stage stage_;
    platform::WindowApplication application_;
    Device device_{stage_, library_, application_, clock_, random_, store_, server_.http(), log_};
    DesktopServices services_;
    std::shared_ptr<DisplayObject> game_;
};

} // namespace zingaroo::app
