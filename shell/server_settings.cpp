/*
 * Asks the server for the game's settings, copies them into the shared state bag and shows the
 * news if the reply carries any. settinit sends the request, and an okay reply goes through
 * settcompleteHandler, which hands the tables to readPays and readWeights. Each table is taken
 * whole or not at all, so one bad entry never leaves a mix of server and built-in values.
 */
#include "shell/server_settings.h"

namespace zingaroo {
namespace {

// Both bounds are allowed. A value that is not a whole number gives the same empty result as one
// out of range.
std::optional<Credits> wholeUpTo(const Value& value, Credits most) {
    const auto number = value.wholeNumber();
    return number && *number >= 0 && *number <= most ? number : std::nullopt;
}

} // namespace

std::optional<Weights> readWeights(const Values& reply) {
    Weights weights{};
    for (Symbol symbol = 1; symbol <= totalsymbols; ++symbol) {
        const auto weight = wholeUpTo(reply[numbered("s", symbol)], heaviestWeight);
        if (!weight)
            return std::nullopt;
        // Symbols count from 1 and the array from 0, so the reply's s1 lands in weights[0].
        weights[symbol - 1] = static_cast<int>(*weight);
    }
    // A reel shows three different symbols.
    if (std::ranges::count_if(weights, [](int weight) { return weight > 0; }) < 3)
        return std::nullopt;
    return weights;
}

std::optional<PayTable> readPays(const Values& reply) {
    PayTable pays;
    for (Symbol symbol = 1; symbol <= PayTable::symbols; ++symbol) {
        for (int run = PayTable::shortestRun; run <= PayTable::longestRun; ++run) {
            // The run comes before the symbol in the key: x4s2 is the pay for a run of 4 of symbol
            // 2.
            const auto pay = wholeUpTo(reply[numbered("x", run) + numbered("s", symbol)], highestPay);
            if (!pay)
                return std::nullopt;
            pays.at(symbol, run) = *pay;
        }
    }
    return pays;
}

void ServerSettings::setUp() {
    shell_.screen.setVisible("newsdialog", false);
    shell_.screen.closeOnTap("newsdialog", "gobutton");
    shell_.screen.closeOnTap("newsdialog", "closebtn");
}

void ServerSettings::settinit() {
    Form fields = {{"tz", std::to_string(shell_.device.clock.timeZoneOffsetMinutes())}};
    if (shell_.vars.plus)
        fields.emplace_back("v", "plus");
    shell_.server.postIdentified("sm.php", 0, fields, [this](const ServerReply& reply) {
        // Any other reply leaves the state bag as it was.
        if (reply.okay())
            settcompleteHandler(reply.values);
    });
}

void ServerSettings::settcompleteHandler(const Values& reply) {
    GlobalVarContainer::Vars& vars = shell_.vars;
    // A missing or unreadable number becomes NaN, which equals nothing, itself included, so a
    // reader must test for it with isnan.
    const auto number = [&](std::string_view key) { return reply[key].number().value_or(NAN); };
    vars.gambleUnlock = number("gs");
    vars.basewild = number("bw");
    vars.hudstyle = number("hs");
    vars.xpm = number("xp");
    vars.levelTutorial = number("tl");
    vars.spinTime = number("st");
    if (reply.has("of"))
        vars.newsrunfunc = reply["of"].text();

    // Assigned even when empty, so an unusable reply also clears the table of an earlier login.
    // Pays and weights are judged separately, and one can be taken without the other.
    vars.pays = readPays(reply);
    if (!vars.pays)
        shell_.log("The server's pay values are unusable; the built-in ones stay.");
    vars.ochance = readWeights(reply);
    if (!vars.ochance)
        shell_.log("The server's weights are unusable; the built-in ones stay.");

    if (reply.has("ot"))
        showNews(reply);
}

void ServerSettings::showNews(const Values& reply) {
    GlobalVarContainer::Vars& vars = shell_.vars;
    // The bag keeps the texts as they were sent; only what the dialog displays goes through
    // plainText.
    vars.newstitle = reply["ot"].text();
    vars.newsbody = reply["om"].text();
    vars.newsbutton = reply["ob"].text();

    const Container& dialog = shell_.screen.get("newsdialog");
    dialog.get<TextField>("newstitle").setText(plainText(*vars.newstitle, Lines::One));
    dialog.get<TextField>("newsbody").setText(plainText(*vars.newsbody, Lines::Many));
    // An empty caption counts as blank as well, because the search then finds no character other
    // than a space.
    const std::string caption = plainText(*vars.newsbutton, Lines::One);
    // A caption of nothing but line feeds would leave the button blank.
    const bool blank = caption.find_first_not_of(' ') == std::string::npos;
    dialog.get<TextField>("titletxt").setText(blank ? "OK" : caption);
    shell_.screen.showOnTop("newsdialog");
}

} // namespace zingaroo
