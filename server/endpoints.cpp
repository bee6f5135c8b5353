#include "server/endpoints.h"

#include "server/form.h"
#include "server/refusal.h"
#include "server/replies.h"

#include <iostream>
#include <utility>

namespace zingaroo::server {
namespace {

constexpr std::int64_t lobby = 0;
constexpr std::int64_t lastMachine = 16;

/// Despite its name, `email16` carries the user name.
Credentials identityOf(const Form& form) {
    return {.user = form.text("email16"), .password = form.text("password16")};
}

std::int64_t readAmount(const Form& form, const std::string& name) {
    return form.whole(name, -largestNumber, largestNumber);
}

/// Takes the units that a spin has used: `b` is its multiplier or 0, and `f` is 1 for a fast spin.
Progress takeUsedBoosts(Progress progress, const Form& form) {
    if (form.has("b") && form.whole("b", 0, 5) != 0)
        progress = addBoosts(progress, static_cast<Boost>(form.whole("b", 2, 5)), -1);
    if (form.has("f"))
        progress = addBoosts(progress, Boost::FastSpin, -form.whole("f", 0, 1));
    return progress;
}

} // namespace

Endpoints::Endpoints(Database& store, Credentials anonymousIdentity, std::function<Seconds()> timeSource)
    : database_(store), accounts_(store), boards_(store), anonymous_(std::move(anonymousIdentity)),
      clock_(std::move(timeSource)) {}

std::string Endpoints::answer(std::string_view path, std::string_view body) {
    try {
        const Form form(body);
        const std::lock_guard lock(oneAtATime_);
        return database_.transaction([&] { return dispatch(path, form, clock_()); });
    } catch (const Refusal& refusal) {
        return errorReply(refusal.what());
    } catch (const std::exception& failure) {
        std::cerr << "server: " << failure.what() << '\n';
        return errorReply("The server could not complete the request.");
    }
}

std::string Endpoints::dispatch(std::string_view path, const Form& form, Seconds now) {
    if (path == "/slots/mobilelogin.php")
        return logIn(form, now);
    if (path == "/slots/slotinit.php")
        return startMachine(form, now);
    if (path == "/slots/spin.php")
        return settleSpin(form, now);
    if (path == "/slots/bonus.php")
        return grantBonus(form, now);
    if (path == "/slots/sm.php")
        return readSettings(form);
    if (path == "/slots/tourney.php")
        return readBoards(form, now);
    throw Refusal("There is no such endpoint.");
}

// The e-mail address and the social profile that may come along serve no purpose here, so they are not kept.
std::string Endpoints::logIn(const Form& form, Seconds now) {
    if (form.has("a") && form.text("a") == "new")
        return newAccountReply(accounts_.create(), Progress{}, now);
    return accountReply(accounts_.authenticate({.user = form.text("u"), .password = form.text("p")}).progress, now);
}

std::string Endpoints::startMachine(const Form& form, Seconds now) {
    return accountReply(accounts_.authenticate(identityOf(form)).progress, now);
}

std::string Endpoints::settleSpin(const Form& form, Seconds now) {
    auto [id, progress] = accounts_.authenticate(identityOf(form));
    const Credits cost = form.whole("cost", 0, largestNumber);
    const Credits win = readAmount(form, "win");
    const double experience = form.has("r") ? form.real("r", 0, static_cast<double>(largestNumber)) : 0;

    progress = addCredits(takeUsedBoosts(progress, form), win - cost);
    // The lobby only reports purchases, rewards and refunds, and cannot show a level-up. Those made at a machine look
    // like the wins of free spins, and so do reach the boards.
    if (form.whole("id", lobby, lastMachine) != lobby) {
        progress = addExperience(progress, experience);
        if (win > 0)
            boards_.addWin(id, win, now);
    }
    accounts_.save({id, progress});
    return accountReply(progress, now);
}

std::string Endpoints::grantBonus(const Form& form, Seconds now) {
    auto [id, progress] = accounts_.authenticate(identityOf(form));
    if (form.has("b") || form.has("bv"))
        progress = addBoosts(progress, static_cast<Boost>(form.whole("b", 1, 5)), readAmount(form, "bv"));
    else
        progress = collectHourlyBonus(progress, now);
    accounts_.save({id, progress});
    return accountReply(progress, now);
}

std::string Endpoints::readSettings(const Form& form) {
    identifyReader(form);
    return settingsReply();
}

std::string Endpoints::readBoards(const Form& form, Seconds now) {
    const std::optional<AccountId> reader = identifyReader(form);
    std::vector<BoardPage> pages;
    for (const Board board : {Board::Hourly, Board::Daily, Board::Weekly})
        pages.push_back({.board = board,
                         .leaders = boards_.leaders(board, now),
                         .own = reader ? boards_.standingOf(*reader, board, now) : std::nullopt});
    return boardsReply(pages, now);
}

std::optional<AccountId> Endpoints::identifyReader(const Form& form) {
    const Credentials identity = identityOf(form);
    // The anonymous password ships with every copy of the game, so a plain comparison gives nothing away.
    if (!anonymous_.user.empty() && identity.user == anonymous_.user && identity.password == anonymous_.password)
        return std::nullopt;
    return accounts_.authenticate(identity).id;
}

} // namespace zingaroo::server
