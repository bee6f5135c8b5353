#pragma once

#include "shell/shell_context.h"

namespace zingaroo {

/// The weights of a settings reply, unless they could hang or skew the draw: each must be a whole number from 0 to
/// `heaviestWeight`, and at least three above 0.
std::optional<Weights> readWeights(const Values& reply);
/// The pay values of a settings reply, unless one is missing, not whole, negative or above `highestPay`.
std::optional<PayTable> readPays(const Values& reply);

/// Fetches the game's settings after each login, into the state bag, and shows the news that comes with them.
/// Nothing waits for the reply: a machine takes what the bag holds when it is set up.
class ServerSettings {
public:
    explicit ServerSettings(const ShellContext& shell) : shell_(shell) {}

    void setUp();
    void settinit();

private:
    void settcompleteHandler(const Values& reply);
    void showNews(const Values& reply);

    const ShellContext& shell_;
};

} // namespace zingaroo
