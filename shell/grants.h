#pragma once

#include "shell/products.h"
#include "shell/shell_context.h"

#include <variant>

namespace zingaroo {

/// Credits what was bought or won outside a spin, and takes back what was refunded: through the open machine, or in
/// the lobby straight to the account. What arrives while neither is ready is held until one is.
class Grants {
public:
    explicit Grants(const ShellContext& shell) : shell_(shell) {}

    void give(const Goods& goods);
    void takeBack(const Goods& goods);

    /// To be called whenever a login has ended or a machine has been set up.
    void deliverHeld();

private:
    using Grant = std::variant<Credits, BoostPack>;

    void deliver(Credits amount);
    void deliver(const BoostPack& pack);
    void lobbyspinbtnclick(Credits amount);
    void lobbybonusCollect(const BoostPack& pack);
    void showBalance(Credits balance);

    const ShellContext& shell_;
    std::vector<Grant> held_;
};

} // namespace zingaroo
