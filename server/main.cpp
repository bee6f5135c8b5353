/*
 * Turns the command line into server options, starts the server, prints how to reach it and sleeps
 * until SIGINT or SIGTERM. The signals are blocked before the server starts its threads and are
 * then collected by waiting, so that quitting is an ordinary return that runs the server's
 * destructor. Mistakes in the arguments and failures while running end in different exit codes.
 */
#include "server/game_server.h"

#include <charconv>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

using zingaroo::server::GameServer;
using zingaroo::server::ServerOptions;

constexpr std::string_view usage = R"(Usage: zingaroo-server [--data DIR] [--port N]

Runs Zingaroo's stand-in game server on 127.0.0.1 until it is interrupted.
Give the address and the certificate that it prints to the game's --server and --ca.

  --data DIR  where the accounts and the certificate are kept
              (default: $XDG_DATA_HOME/zingaroo-server, or ~/.local/share/zingaroo-server)
  --port N    the port to listen on (default: any free one)
  --help      show this text
)";

// A variable that is set but empty counts as missing, since it would otherwise give a path outside
// the user's folders.
std::filesystem::path defaultDirectory() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / "zingaroo-server";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/zingaroo-server";
    throw std::invalid_argument("there is no home folder, so --data is needed");
}

// The 16-bit type sets the range: 65536 overflows and "-1" does not parse, so both are refused.
int parsePort(std::string_view text) {
    std::uint16_t port = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, port);
    if (error != std::errc{} || stop != end)
        throw std::invalid_argument("--port needs a number from 0 to 65535");
    return port;
}

/// Nothing if help is asked for. Throws `std::invalid_argument`.
std::optional<ServerOptions> parseOptions(const std::vector<std::string>& arguments) {
    ServerOptions options;
    options.anonymousUser = ZINGAROO_ANONYMOUS_USER;
    options.anonymousPassword = ZINGAROO_ANONYMOUS_PASSWORD;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Ends the parsing at once: later arguments are not looked at, though a mistake before it
        // has already thrown.
        if (option == "--help")
            return std::nullopt;
        if (option != "--data" && option != "--port")
            throw std::invalid_argument("unknown option " + option);
        // Steps on to the value, while `option` still refers to the name. The end is tested first,
        // so that a trailing "--port" does not read past the arguments.
        if (++i == arguments.size() || arguments[i].empty())
            throw std::invalid_argument(option + " needs a value");
        if (option == "--data")
            options.directory = arguments[i];
        else
            options.port = parsePort(arguments[i]);
    }
    // Looked up after the loop, so that a missing home folder does not matter when --data is
    // given.
    if (options.directory.empty())
        options.directory = defaultDirectory();
    return options;
}

void serveUntilInterrupted(const ServerOptions& options) {
    // Blocked from the start, so that a signal that comes early waits its turn.
    sigset_t quitSignals;
    sigemptyset(&quitSignals);
    sigaddset(&quitSignals, SIGINT);
    sigaddset(&quitSignals, SIGTERM);
    // New threads inherit this mask, so it has to be set before the server exists. An unblocked
    // signal would end the process without running destructors.
    pthread_sigmask(SIG_BLOCK, &quitSignals, nullptr);

    const GameServer server(options);
    // Flushed because the process now sleeps: a program reading through a pipe would otherwise
    // wait for these lines.
    std::cout << "URL: " << server.url() << "\nCertificate: " << server.certificateFile().string() << '\n'
              << std::flush;
    int received = 0;
    sigwait(&quitSignals, &received);
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (const auto options = parseOptions({argv + 1, argv + argc}))
            serveUntilInterrupted(*options);
        else
            std::cout << usage;
        return 0;
    } catch (const std::invalid_argument& mistake) {
        // Caught before `std::exception`, its base class, which would otherwise take it and leave
        // out the usage text.
        std::cerr << "zingaroo-server: " << mistake.what() << "\n\n" << usage;
        return 2;
    } catch (const std::exception& failure) {
        std::cerr << "zingaroo-server: " << failure.what() << '\n';
        return 1;
    }
}
