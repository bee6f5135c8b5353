#include "app/build_settings.h"
#include "app/program.h"
#include "app/running_copy.h"
#include "platform/storage/instance_lock.h"
#include "platform/storage/user_folders.h"
#include "platform/system/quit_signals.h"

#include <QGuiApplication>

#include <csignal>
#include <iostream>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace zingaroo::app {
namespace {

constexpr int usageErrorCode = 2;

/// The rasters of the art are large, made on several threads, and come and go with the machines. Left to itself the
/// allocator soon keeps blocks of their size in the heaps of those threads, which hold on to the freed space and keep
/// the program a third larger than what it uses.
void keepRastersOutOfHeaps() {
#ifdef __GLIBC__
    // Blocks from this size on have pages of their own, which go back to the system when the block is freed.
    constexpr int leastOwnPages = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, leastOwnPages);
#endif
}

/// Qt would abort the program with a page about its plugins.
void requireDisplay() {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        throw std::runtime_error("there is no display to play on: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

int play(const Options& options, char** arguments) {
    requireDisplay();
    keepRastersOutOfHeaps();
    const std::filesystem::path dataFolder = platform::dataFolder();
    platform::InstanceLock lock(dataFolder);
    // A second copy on the same data would overwrite what the first one saves.
    if (lock.heldByAnother()) {
        if (const std::optional<int> code = meetRunningCopy(lock, dataFolder, arguments))
            return *code;
    }

    // A broken connection and a file size limit are failed writes, not reasons to die.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    // Qt is given the program's name only: the options are ours.
    int argumentCount = 1;
    const QGuiApplication qt(argumentCount, arguments);
    QGuiApplication::setApplicationName("Zingaroo");
    QGuiApplication::setDesktopFileName("zingaroo");
    const platform::QuitSignals quitSignals;
    Program program(options, builtInSettings(), dataFolder);
    const int code = QGuiApplication::exec();
    // Every way out but the display's loss comes here: a quit signal, the window's close and the options menu.
    program.end();
    return code;
}

int run(int argumentCount, char** arguments) {
    const Options options = parseOptions({arguments + 1, arguments + argumentCount}, builtInSettings().serverUrl);
    switch (options.action) {
    case Options::Action::Play: return play(options, arguments);
    case Options::Action::ShowHelp: std::cout << helpText(); break;
    case Options::Action::ShowVersion: std::cout << "Zingaroo " << version() << '\n'; break;
    }
    return EXIT_SUCCESS;
}

} // namespace
} // namespace zingaroo::app

int main(int argumentCount, char** arguments) {
    try {
        return zingaroo::app::run(argumentCount, arguments);
    } catch (const zingaroo::app::UsageError& error) {
        std::cerr << "zingaroo: " << error.what() << "\nTry 'zingaroo --help'.\n";
        return zingaroo::app::usageErrorCode;
    } catch (const std::exception& error) {
        std::cerr << "zingaroo: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
