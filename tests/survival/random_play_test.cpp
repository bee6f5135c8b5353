// A longer run:     ZINGAROO_INPUTS=1000000 survival_tests --gtest_filter='RandomPlay.*'
// One player again: ZINGAROO_SEED=17 ZINGAROO_INPUTS=500 survival_tests --gtest_filter='RandomPlay.*'

#include "tests/survival/random_player.h"

#include <gtest/gtest.h>

#include <csignal>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace zingaroo::survival {
namespace {

/// Each player has a seed and an installation of their own, so that a failure far into a run repeats in a moment.
constexpr int inputsPerPlayer = 500;
constexpr int usualInputs = 6 * inputsPerPlayer;

std::int64_t setting(const char* variable, std::int64_t usual) {
    const char* text = std::getenv(variable);
    return text ? std::stoll(text) : usual;
}

// Not local to the test, since a crash must be able to tell them.
std::int64_t seed = 0;
Journal journal;

void tellLastInputs() {
    std::fprintf(stderr, "The last inputs with ZINGAROO_SEED=%lld:\n", static_cast<long long>(seed));
    for (const std::string& line : journal)
        std::fprintf(stderr, "    %s\n", line.c_str());
}

void tellLastInputsOnACrash() {
    const auto handler = [](int signal) {
        tellLastInputs();
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    };
    std::signal(SIGABRT, handler);
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_set_death_callback(tellLastInputs);
#else
    std::signal(SIGSEGV, handler);
#endif
}

TEST(RandomPlay, NeverBreaksTheGameTrapsThePlayerOrMiscountsACredit) {
    tellLastInputsOnACrash();
    const std::int64_t inputs = setting("ZINGAROO_INPUTS", usualInputs);
    Tally tally;

    seed = setting("ZINGAROO_SEED", 1);
    for (std::int64_t left = inputs; left > 0; left -= inputsPerPlayer, ++seed) {
        journal.clear();
        try {
            RandomPlayer(seed, tally, journal).play(static_cast<int>(std::min<std::int64_t>(left, inputsPerPlayer)));
        } catch (const std::exception& failure) {
            ADD_FAILURE() << "seed " << seed << ": " << failure.what();
            tellLastInputs();
        }
    }

    for (const auto& [what, count] : tally)
        std::printf("%9lld %s\n", static_cast<long long>(count), what.c_str());
    if (inputs < usualInputs)
        return;
    // A player who got no further than the lobby would pass as well.
    for (const char* what :
         {"paid spins, Local", "paid spins, Cloud", "free spins", "pick games", "match games", "machine switches",
          "machines with the large HUD", "machines with the small HUD", "purchases", "spoiled replies"})
        EXPECT_GT(tally[what], 0) << what;
}

} // namespace
} // namespace zingaroo::survival
