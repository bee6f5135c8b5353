/*
 * Ties a machine's number to its texts and to a function that builds it. makeMachine runs the
 * builder of one row, whose theme class passes its own number to themeTexts and so comes back to
 * the same row. The table is constexpr, so it is ready before any dynamic initialisation and lasts
 * as long as the program, which the reference kept in slotmachine relies on.
 */
#include "engine/themes.h"

namespace zingaroo {
namespace {

struct Theme {
    ThemeTexts texts;
    // A lambda converts to this plain pointer only while it captures nothing, so a builder gets
    // all it needs from its type and the context.
    std::shared_ptr<slotmachine> (*make)(const MachineContext&);
};

// The number comes from the class itself, so a row cannot carry another number than the machine it
// builds.
template <class Machine>
constexpr Theme theme(std::string_view name, std::string_view title, std::string_view wild, std::string_view freeSpins,
                      std::string_view bonus) {
    return {{Machine::slotid, name, title, wild, freeSpins, bonus},
            [](const MachineContext& context) -> std::shared_ptr<slotmachine> {
                return std::make_shared<Machine>(context);
            }};
}

// Rows are found by position and must stand in the order of their slotid: number 3 reads index 2,
// which is hugs, the ThemedMachine<3>. With a row too few this would still compile, and the last
// entry's make would be null.
constexpr std::array<Theme, machineCount> themes = {
    theme<candy>("candy", "Bonbonza", "Candy Canes are WILD!", "x3 Gumball Machines Wins Free Spins!",
                 "x3 Lollipops Wins Bonus Round!!"),
    theme<dragon>("dragon", "Jadewyrm", "Dragons are WILD!", "x3 Japanese Coins Wins Free Spins!",
                  "x3 Pagodas Wins Bonus Round!!"),
    theme<hugs>("hugs", "Smoochie", "K's are WILD!", "x3 J's Wins Free Spins!", "x3 Q's Wins Bonus Round!!"),
    theme<penguins>("penguins", "Floevia", "Whales are WILD!", "x3 Walrus Wins Free Spins!",
                    "x3 Penguins Wins Bonus Round!!"),
    theme<egypt>("egypt", "Sandoria", "Anubis are WILD!", "x3 Egyptian Falcons Wins Free Spins!",
                 "x3 Egyptian Pharaohs Wins Bonus Round!!"),
    theme<poker>("poker", "Cardwhirl", "Cards are WILD!", "x3 Dice Wins Free Spins!",
                 "x3 Roulette Table Wins Bonus Round!!"),
    theme<disco>("disco", "Grooveon", "Microphones are WILD!", "x3 Duel Guitars Wins Free Spins!",
                 "x3 Music Notes Wins Bonus Round!!"),
    theme<cabana>("cabana", "Palmora", "Tiki god is WILD!", "x3 Toucan Birds Wins Free Spins!",
                  "x3 Tropical Drinks Wins Bonus Round!!"),
    theme<vikings>("vikings", "Northaxe", "Berserkers are WILD!", "x3 Double Axes Wins Free Spins!",
                   "x3 Viking Longboat Wins Bonus Round!!"),
    theme<knights>("knights", "Lancefall", "Dragons are WILD!", "x3 Hammer and Shield Wins Free Spins!",
                   "x3 Castle Wins Bonus Round!!"),
    theme<leprechaun>("leprechaun", "Clovermint", "Beers are WILD!", "x3 Rainbows Wins Free Spins!",
                      "x3 Leprechauns Wins Bonus Round!!"),
    theme<olympus>("olympus", "Thundera", "Zeus are WILD!", "x3 Pegasus Wins Free Spins!",
                   "x3 Hercules Wins Bonus Round!!"),
    theme<cupid>("cupid", "Heartbolt", "Cupids are WILD!", "x3 Feb 14th Wins Free Spins!",
                 "x3 Lovestruck Wins Bonus Round!!"),
    theme<london>("london", "Fogborough", "British Flags are WILD!", "x3 Tea Wins Free Spins!",
                  "x3 Royal Crown Wins Bonus Round!!"),
    theme<paris>("paris", "Lumierville", "Eiffel Tower are WILD!", "x3 French Flags Wins Free Spins!",
                 "x3 Arc de Triomphes Wins Bonus Round!!"),
    theme<newyork>("newyork", "Skyvale", "United States are WILD!", "x3 Taxis Wins Free Spins!",
                   "x3 Statue Of Liberty Wins Bonus Round!!"),
};

} // namespace

const ThemeTexts& themeTexts(int slotid) {
    // A number outside 1 to 16 throws std::out_of_range: 17 asks for index 16, and 0 gives -1,
    // which becomes a huge unsigned index.
    return themes.at(slotid - 1).texts;
}

std::shared_ptr<slotmachine> makeMachine(int slotid, const MachineContext& context) {
    return themes.at(slotid - 1).make(context);
}

} // namespace zingaroo
