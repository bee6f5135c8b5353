/*
 * Builds one game from the command line and then drives it as a filter: each line of standard
 * input goes to `answer`, and the result is printed before the next line is read. The options are
 * parsed and checked first, since the game is built from them. An exception from the parsing or
 * from building the game is reported on the error stream with the usage text, and the program ends
 * with code 2.
 */
#include "platform/system/stderr_log.h"
#include "runtime/data/value.h"
#include "tests/drive/commands.h"

#include <charconv>
#include <iostream>
#include <span>

namespace {

using zingaroo::harness::GameOptions;

constexpr std::string_view usage = "usage: drive --data DIR [--size 1024x768] [--seed 1] [--now 1800000000] "
                                   "[--server https://127.0.0.1:PORT --ca FILE] [--keyring memory|none]";

zingaroo::ScreenSize parseSize(const std::string& text) {
    constexpr int longestSide = 16384;
    const std::size_t cross = text.find('x');
    // `std::stoi` stops at the first character that is no digit, so "1024x768" gives 1024 from the
    // whole text and 768 from what follows the cross. Text that starts with no number makes it
    // throw, which `main` reports like the other errors.
    const zingaroo::ScreenSize size = {std::stoi(text),
                                       cross == std::string::npos ? 0 : std::stoi(text.substr(cross + 1))};
    // A text without a cross, such as "800", has become 800 by 0 and is refused here. A side of
    // exactly 16384 still passes.
    if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > longestSide)
        throw std::runtime_error("'" + text + "' is no screen size");
    return size;
}

/// Whole seconds since the epoch, as far from it as the store keeps a number exactly. The clock counts milliseconds
/// in 64 bits, which leaves a run millions of years beyond the farthest start.
std::int64_t parseNow(const std::string& text) {
    std::int64_t seconds = 0;
    // `from_chars` takes no leading space or plus sign and stops at the first character it can't
    // use. Comparing `end` with the end of the text therefore refuses "18x", whose first two
    // characters would pass as 18.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (error != std::errc() || end != text.data() + text.size() || seconds < -zingaroo::largestExactNumber ||
        seconds > zingaroo::largestExactNumber)
        throw std::runtime_error("'" + text + "' is no whole number of seconds from -2^53 to 2^53");
    return seconds;
}

/// `keyringWorks` tells whether the credential storage keeps what it is given.
GameOptions parseOptions(std::span<char*> arguments, bool& keyringWorks) {
    GameOptions options;
    // Takes a name and its value at a time. A last name without a value stays in the span, for the
    // check after the loop to find. An option given twice keeps its later value.
    for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
        const std::string name = arguments[0];
        const std::string value = arguments[1];
        if (name == "--data")
            options.data = value;
        else if (name == "--size")
            options.size = parseSize(value);
        else if (name == "--seed")
            options.seed = std::stoull(value);
        else if (name == "--now")
            options.now = parseNow(value);
        else if (name == "--server")
            options.server = value.substr(0, value.find_last_not_of('/') + 1);
        else if (name == "--ca")
            options.ca = value;
        else if (name == "--keyring" && (value == "memory" || value == "none"))
            keyringWorks = value == "memory";
        else if (name == "--keyring")
            throw std::runtime_error("the keyring is 'memory' or 'none'");
        else
            throw std::runtime_error("there is no option " + name);
    }
    if (!arguments.empty() || options.data.empty())
        throw std::runtime_error("--data is needed, and every option takes a value");
    if (!options.server.empty() && !options.server.starts_with("https://"))
        throw std::runtime_error("the server's address must begin with https://");
    return options;
}

} // namespace

int main(int argc, char** argv) {
    // Declared before the game so that it is destroyed after it, as the options carry a pointer to
    // it.
    zingaroo::platform::StderrLog log;
    std::optional<zingaroo::harness::Game> game;
    try {
        bool keyringWorks = true;
        GameOptions options = parseOptions(std::span(argv, argc).subspan(1), keyringWorks);
        options.log = &log;
        game.emplace(std::move(options));
        game->services.keyringWorks = keyringWorks;
    } catch (const std::exception& error) {
        std::cerr << "drive: " << error.what() << '\n' << usage << '\n';
        return 2;
    }
    for (std::string line; std::getline(std::cin, line);)
        std::cout << zingaroo::harness::answer(*game, line) << std::endl;
}
