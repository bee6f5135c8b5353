/*
 * Flattens the typed state bag into values under key names. Fields that convert directly go
 * through the `valueOf` overloads in one table; the open machine and the game type need a
 * conversion of their own, and the pay and chance tables are spread over numbered keys at the end.
 */
#include "tests/harness/bag_keys.h"

#include "engine/slotmachine.h"

namespace zingaroo::harness {
namespace {

// Only an empty optional gives the empty value; a zero that is present stays a zero. An optional
// flag would come here too and keep a present false, because an optional converts to bool only
// explicitly.
template <class Content>
Value valueOf(const std::optional<Content>& content) {
    return content ? Value(*content) : Value();
}

/// A flag of the bag is absent until it is set.
Value valueOf(bool flag) {
    return flag ? Value(true) : Value();
}

// Tables that are absent add no keys, as each loop tests for its table before the first step.
// Symbols count from 1 in the keys but from 0 in `ochance`, hence the `symbol - 1`; the two extra
// symbols get 0 without a lookup, which would be out of range.
void addTables(const GlobalVarContainer::Vars& vars, Values& bag) {
    for (int symbol = 1; vars.pays && symbol <= PayTable::symbols; ++symbol) {
        for (int run = PayTable::shortestRun; run <= PayTable::longestRun; ++run)
            bag.set(numbered("symbol", symbol) + numbered("x", run), vars.pays->pay(symbol, run));
    }
    // The keys run on to two symbols that no reel has.
    for (int symbol = 1; vars.ochance && symbol <= totalsymbols + 2; ++symbol)
        bag.set(numbered("ochance", symbol), symbol <= totalsymbols ? vars.ochance->at(symbol - 1) : 0);
}

} // namespace

Values bagByKeys(const GlobalVarContainer::Vars& vars) {
    // A plain key is passed to `set` even when its field is empty, then with an empty value. A new
    // field of the bag shows up here only once it has a row.
    const std::pair<const char*, Value> plainKeys[] = {
        {"theuser", valueOf(vars.theuser)},
        {"thepw", valueOf(vars.thepw)},
        {"fb_me", valueOf(vars.fb_me)},
        {"coins", valueOf(vars.coins)},
        {"xp", valueOf(vars.xp)},
        {"level", valueOf(vars.level)},
        {"nextlevel", valueOf(vars.nextlevel)},
        {"currlevel", valueOf(vars.currlevel)},
        {"lines", valueOf(vars.lines)},
        {"bets", valueOf(vars.bets)},
        {"fastspinsValue", valueOf(vars.fastspinsValue)},
        {"boost2XValue", valueOf(vars.boost2XValue)},
        {"boost3XValue", valueOf(vars.boost3XValue)},
        {"boost4XValue", valueOf(vars.boost4XValue)},
        {"boost5XValue", valueOf(vars.boost5XValue)},
        {"bseconds", valueOf(vars.bseconds)},
        {"sseconds", valueOf(vars.sseconds)},
        {"gambleUnlock", valueOf(vars.gambleUnlock)},
        {"xpm", valueOf(vars.xpm)},
        {"hudstyle", valueOf(vars.hudstyle)},
        {"newstitle", valueOf(vars.newstitle)},
        {"newsbody", valueOf(vars.newsbody)},
        {"newsbutton", valueOf(vars.newsbutton)},
        {"newsrunfunc", valueOf(vars.newsrunfunc)},
        {"levelTutorial", valueOf(vars.levelTutorial)},
        {"spinTime", valueOf(vars.spinTime)},
        {"basewild", valueOf(vars.basewild)},
        {"fullScreenWidth", valueOf(vars.fullScreenWidth)},
        {"fullScreenHeight", valueOf(vars.fullScreenHeight)},
        {"facebook", valueOf(vars.facebook)},
        {"plines3d", valueOf(vars.plines3d)},
        {"firstrun", valueOf(vars.firstrun)},
        {"firstmenu", valueOf(vars.firstmenu)},
        {"plus", valueOf(vars.plus)},
    };
    Values bag;
    for (const auto& [key, value] : plainKeys)
        bag.set(key, value);
    // Unlike the plain keys, this one and `gametype` are not set at all while their fields are
    // empty.
    if (vars.embedSWF)
        bag.set("embedSWF", std::string(vars.embedSWF->theme.name));
    // Stored as the number of the enumerator, so reordering the enumeration changes what a reader
    // of the key sees.
    if (vars.gametype)
        bag.set("gametype", static_cast<int>(*vars.gametype));
    addTables(vars, bag);
    return bag;
}

} // namespace zingaroo::harness
