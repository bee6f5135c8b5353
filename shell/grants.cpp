/*
 * Turns goods into signed grants, queues them in held_ and delivers the queue once a login is
 * complete and no machine is loading. Each grant goes to the open machine if there is one;
 * otherwise a Local account is changed in the inventory, and any other through the server.
 */
#include "shell/grants.h"

#include "engine/account/cloud_account.h"
#include "engine/slotmachine.h"

namespace zingaroo {

void Grants::give(const Goods& goods) {
    if (goods.boosts)
        held_.emplace_back(*goods.boosts);
    if (goods.credits > 0)
        held_.emplace_back(goods.credits);
    deliverHeld();
}

// A refund is a grant with its sign turned: 3 boosts and 500 credits are queued as -3 and then
// -500.
void Grants::takeBack(const Goods& goods) {
    if (goods.boosts)
        held_.emplace_back(BoostPack{goods.boosts->kind, -goods.boosts->units});
    // Every refund is reported, also one that takes no credits.
    held_.emplace_back(-goods.credits);
    deliverHeld();
}

void Grants::deliverHeld() {
    const ShellFlags& flags = shell_.flags;
    if (!flags.logged_in || flags.logging_in || flags.machineLoading)
        return;
    // The queue is emptied before the first delivery, so a grant that arrives during the loop goes
    // into a fresh vector and nothing is delivered twice.
    for (const Grant& grant : std::exchange(held_, {}))
        std::visit([this](const auto& each) { deliver(each); }, grant);
}

void Grants::deliver(Credits amount) {
    if (const auto& machine = shell_.vars.embedSWF)
        machine->spinbtnclick(0, amount);
    else
        lobbyspinbtnclick(amount);
}

void Grants::deliver(const BoostPack& pack) {
    if (const auto& machine = shell_.vars.embedSWF)
        machine->bonusCollect(pack.kind, pack.units);
    else
        lobbybonusCollect(pack);
}

void Grants::lobbyspinbtnclick(Credits amount) {
    if (shell_.vars.gametype == AccountType::Local) {
        showBalance(shell_.inventory.add(Inventory::credits, amount));
        shell_.inventory.flush();
        return;
    }
    // Never sent again after a failure: nothing tells whether the server has counted it.
    shell_.server.postIdentified("spin.php", 0, spinFields({.win = amount}),
                                 [this, player = shell_.vars.cloudAccount](const ServerReply& reply) {
                                     // The player is captured at sending, so a late reply does not
                                     // put one account's balance on another's screen. A reply
                                     // without a readable "c" changes nothing either.
                                     const auto balance = readAmount(reply.values["c"]);
                                     if (reply.okay() && balance && shell_.vars.cloudAccount == player)
                                         showBalance(*balance);
                                 });
}

void Grants::lobbybonusCollect(const BoostPack& pack) {
    if (shell_.vars.gametype == AccountType::Local) {
        // Taking the count from what add() returns keeps the one in memory equal to the stored
        // one.
        shell_.vars.boostCount(pack.kind) = shell_.inventory.add(Inventory::boostCount(pack.kind), pack.units);
        shell_.inventory.flush();
        return;
    }
    // The next machine start loads the counts.
    shell_.server.postIdentified("bonus.php", 0, grantFields(pack.kind, pack.units), [](const ServerReply&) {});
}

void Grants::showBalance(Credits balance) {
    shell_.vars.coins = balance;
    shell_.screen.get("creditsbtn").get<TextField>("txtcredits").setNumber(balance);
}

} // namespace zingaroo
