/*
 * Plays every machine on both HUD sizes, and checks that it shows its own clips, texts and sounds.
 * Each test opens the machine at a chosen experience, spins on scripted stops and compares what
 * the player sees and hears with the tables here. The table of machines supplies the test
 * parameters, and the table of parts lists the clips with the children each must hold. Library
 * names tie the two together, since a family name plus the machine's number tells whose clip was
 * made.
 */
#include "engine/machine/theme_factories.h"
#include "tests/harness/player.h"

#include <gmock/gmock.h>

#include <set>
#include <sstream>

namespace zingaroo::harness {
namespace {

// The folder serves both as the test's name and as the start of each sound's path. The wilds carry
// their own verb, because the ticker puts only WILD! after them.
struct Machine {
    int number;
    const char* folder;
    const char* title;
    const char* wilds;
    const char* freeSpinScatters;
    const char* bonusScatters;
};

// GoogleTest finds this by argument-dependent lookup. The suite builds its test names from it, so
// a folder may hold only letters, digits and underscores.
void PrintTo(const Machine& machine, std::ostream* out) {
    *out << machine.folder;
}

// With two HUDs, the 16 rows make 32 instances of each TEST_P. Numbers and folders must stay
// unique, the latter because they name the tests.
constexpr Machine machines[] = {
    {1, "candy", "Bonbonza", "Candy Canes are", "Gumball Machines", "Lollipops"},
    {2, "dragon", "Jadewyrm", "Dragons are", "Japanese Coins", "Pagodas"},
    {3, "hugs", "Smoochie", "K's are", "J's", "Q's"},
    {4, "penguins", "Floevia", "Whales are", "Walrus", "Penguins"},
    {5, "egypt", "Sandoria", "Anubis are", "Egyptian Falcons", "Egyptian Pharaohs"},
    {6, "poker", "Cardwhirl", "Cards are", "Dice", "Roulette Table"},
    {7, "disco", "Grooveon", "Microphones are", "Duel Guitars", "Music Notes"},
    {8, "cabana", "Palmora", "Tiki god is", "Toucan Birds", "Tropical Drinks"},
    {9, "vikings", "Northaxe", "Berserkers are", "Double Axes", "Viking Longboat"},
    {10, "knights", "Lancefall", "Dragons are", "Hammer and Shield", "Castle"},
    {11, "leprechaun", "Clovermint", "Beers are", "Rainbows", "Leprechauns"},
    {12, "olympus", "Thundera", "Zeus are", "Pegasus", "Hercules"},
    {13, "cupid", "Heartbolt", "Cupids are", "Feb 14th", "Lovestruck"},
    {14, "london", "Fogborough", "British Flags are", "Tea", "Royal Crown"},
    {15, "paris", "Lumierville", "Eiffel Tower are", "French Flags", "Arc de Triomphes"},
    {16, "newyork", "Skyvale", "United States are", "Taxis", "Statue Of Liberty"},
};

// Tests run as Large or Small; Either only marks a part that is checked in both runs.
enum class Hud { Large, Small, Either };

void PrintTo(Hud hud, std::ostream* out) {
    *out << (hud == Hud::Large ? "large" : "small");
}

/// The nearest descendant named by each step of a path of names joined by dots, or null.
const DisplayObject* descendant(const Container& from, std::string_view path) {
    // For b2xbtn.onmark, the first pass looks up characters 0 to 5 and sets start to 7. The second
    // looks up onmark inside what was found and sets start to 14, past the size of 13, which ends
    // the loop.
    const DisplayObject* found = &from;
    for (std::size_t start = 0; start <= path.size();) {
        // Null when the last find gave something that holds no children, so a path that goes on
        // below a leaf gives null.
        const auto* parent = dynamic_cast<const Container*>(found);
        // Without another dot, find gives npos, which is cut down to the end of the path.
        const std::size_t end = std::min(path.find('.', start), path.size());
        if (!parent || !(found = parent->find(path.substr(start, end - start))))
            return nullptr;
        start = end + 1;
    }
    return found;
}

/// A clip that a machine makes.
struct Part {
    const char* path; ///< Null for one that is on the display only now and then.
    const char* family;
    const char* children = ""; ///< Each is found in the clip; `a.b` is a `b` inside an `a`.
    Hud hud = Hud::Either;
};

// Common to the large and the small panel. The mute button is left out because it sits in the
// panel only on the large HUD; on the small one it is looked for in tophudmc.
constexpr const char* panelChildren =
    "spin_btn betmax_btn paytable_btn paylineup_btn paylinedown_btn betup_btn betdown_btn boosts_btn timerbtn "
    "txtcredits txtwin txtbet txtcoins txtpaylines txtmessage bonustime boostInfo spinSpeed fspinning";

// A path is taken from embedSWF, while a part without one is built straight from the library.
// Families are written as for machine 1, without a number.
constexpr Part parts[] = {
    {"mcWrapper", "wrapper"},
    {"sound_mc", "sound_mclibrary"},
    {"freespinsound", "freespinsoundmclibrary"},
    {"bonusgamemusic", "freespinsoundbonusgamlibrary"},
    {"pblinkmc", "pblinkmclibrary"},
    {"enterbonus", "enterbonusmclibrary"},
    {"autospin", "autospinlibrary"},
    {"betmaxdelay", "betmaxdelaylibrary"},
    {"selectedBackground", "backgroundDisplay"},
    {"selectedLogo", "logo", "", Hud::Large},
    {"selected_reels_holder", "reels_holder", "reel1 reel2 reel3 reel4 reel5 paylines_container"},
    {"selectableHudOptions", "hud", panelChildren, Hud::Large},
    {"selectableHudOptions", "hud", "muteMc", Hud::Large},
    {"selectableHudOptions", "hudsm", panelChildren, Hud::Small},
    {"tophudmc", "tophud", "txtcredits jackpot jpinfo muteMc buycoins buybtn salebtn saletxt salettxt", Hud::Small},
    {"proscoremc", "slotsbasejackpotmc", "proscore", Hud::Large},
    {"buycoins", "buycoinsmc", "buybtn salebtn saletbtn saletxt salettxt", Hud::Large},
    {"gohome", "gohomemc"},
    {"levelmeter", "levelmeter_mc", "levelstar startext"},
    {"windialog", "windialogmc", "winvaluetxt"},
    {"windialog4", "windialog4mc", "winvaluetxt"},
    {"windialog5", "windialog5mc", "winvaluetxt"},
    {"bigwindialog", "bigwindialogmc", "winvaluetxt"},
    {"megawindialog", "megadialogmc", "winvaluetxt"},
    {"gspindialog", "gspindialogmc", "winvaluetxt"},
    {"coindrop", "bigdropmc"},
    {"selected_info_page_rules", "info_page_rules",
     "slotinfo_play_btn slotinfo_next_btn slotinfo_back_btn txtsymbol1x3 txt_symbol5x5 txtsymbol6x5 buycoins "
     "txtgameoverMessage"},
    {nullptr, "retrydialogmc", "retrybtn"},
    {nullptr, "leveldialogmc", "leveluptext playnow slotup dialogbg slotuptext levelstar startext bg closebtn okaybtn"},
    {nullptr, "jackpotdialogmc", "jackpotvalue okaybtn closebtn"},
    {nullptr, "saledialogmc", "saletext okaybtn closebtn"},
    {nullptr, "leavedialogmc", "leavetxt okaybtn closebtn"},
    {nullptr, "buydialogmc", "buy1 buy2 buy3 buy4 buy5 buy6 price1 price2 price3 price4 price5 price6 closebtn"},
    {nullptr, "boosthudmc",
     "b2xbtn.onmark b3xbtn.onmark b4xbtn.onmark b5xbtn.onmark fastbtn.onmark bi2x bi3x bi4x bi5x biFast bc2x bc3x bc4x "
     "bc5x bcfast boosts_btn closebtn"},
    {nullptr, "boostdialogmc",
     "boost2xbtn boost3xbtn boost4xbtn boost5xbtn fastbtn boost2x10 boost3x50 boost4x100 boost5x200 fast10boost "
     "fast200boost closebtn"},
    {nullptr, "pickItemDisplay"},
    {nullptr, "prizetext", "prizeValText txtprize"},
    {nullptr, "noprizetext", "prizeValText txtprize"},
};

// Both bonus games appear under the same path, so only the library name and the children tell
// which one opened.
constexpr Part pickGame = {"bonus_game_pick_item", "bonusgamepickitemb",
                           "txtprizemessage item1 item8 vsymbol pick_item_messageboard btn_backtoreels"};
constexpr Part pairsGame = {"bonus_game_pick_item", "bonusgamepickitemc",
                            "txtprizemessage item1 item15 pick_item_messageboard btn_backtoreels"};

constexpr std::string_view threeBonusScatters = "9123 4561 9123 4561 9123";

// Every machine is open at this level, which lasts from 11937 to 12434 experience.
constexpr int level = 49;
// Inside the level's range, so that a losing spin brings no new level, and with it no bonus game,
// into the tests that use it.
constexpr int xpWithinLevel = 12000;
// Past 12434 while the level is still given as 49, which lets a losing spin lead to the pairs
// game.
constexpr int xpBeyondLevel = 12500;

class EveryMachine : public testing::TestWithParam<std::tuple<Machine, Hud>> {
protected:
    // Call this first in a test: the clips under embedSWF are there only once the machine is open.
    void open(int xp) {
        player.startLocal({{"l", level}, {"xp", xp}});
        player.openMachine(machine.number);
    }

    // Machine 1 uses the bare family name: hud stays hud there, but becomes hud7 for machine 7.
    std::string libraryName(const std::string& family) const {
        return machine.number == 1 ? family : family + std::to_string(machine.number);
    }

    // A failed ASSERT leaves only this function, so the test goes on to the next part.
    void expectPart(const Part& part) {
        SCOPED_TRACE(part.family);
        // Declared out here so that a clip built from the library lives until its children have
        // been checked.
        std::optional<LibraryClip> made;
        // The cast gives null both for a missing object and for one that is no Clip, and the
        // ASSERT below catches either.
        const Clip* clip = part.path ? dynamic_cast<Clip*>(player.find(std::string("embedSWF.") + part.path))
                                     : &made.emplace(source, part.family);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->libraryName(), libraryName(part.family));
        // Splits at white space, so an empty list of children checks nothing more.
        std::istringstream children(part.children);
        for (std::string child; children >> child;)
            EXPECT_TRUE(descendant(*clip, child)) << child;
    }

    // A sound must come from this machine's folder and also exist as a rendered file, so a name
    // that points at another machine's sound fails even if its file is there.
    void expectRendered(const Sound& sound) const {
        EXPECT_THAT(sound.file, testing::StartsWith(std::string(machine.folder) + "/")) << sound.name;
        EXPECT_TRUE(is_regular_file(std::filesystem::path(RENDERED_SOUND_DIR) / sound.file)) << sound.file;
    }

    // Covers only what has played so far, so it belongs after the steps whose sounds matter.
    void expectAllHeardRendered() const {
        for (const auto& [name, channel] : player.audio.latest)
            expectRendered(channel->sound);
    }

    // Needs a spin already made that leads to a bonus game. The machine's dialogs are closed last,
    // so that they do not lie over the items that the tests go on to press or reach.
    void awaitBonusGame() {
        player.runUntil([this] { return player.shown("bonus_game_pick_item.item1"); });
        player.wait(1);
        player.closeMachineDialogs();
    }

    // The order of these members matters: the player's size depends on the HUD, and the source
    // takes the player's stage, the library and the machine's number.
    const Machine machine = std::get<Machine>(GetParam());
    const Hud hud = std::get<Hud>(GetParam());
    Player player{{.size = hud == Hud::Large ? ScreenSize{1920, 1080} : ScreenSize{800, 480}}};
    const art::ArtLibrary library{};
    const ArtSource source{player.stage(), library, machine.number};
};

TEST_P(EveryMachine, OpensSpinsAndClosesWithItsOwnClipsTextsAndSounds) {
    open(xpWithinLevel);
    for (const Part& part : parts) {
        if (part.hud == hud || part.hud == Hud::Either)
            expectPart(part);
    }

    const std::set<std::string> ticker = {
        std::string("Now playing ") + machine.title + " Slots!!!",
        "Good Luck!",
        std::string(machine.wilds) + " WILD!",
        std::string("x3 ") + machine.freeSpinScatters + " Wins Free Spins!",
        std::string("x3 ") + machine.bonusScatters + " Wins Bonus Round!!",
    };
    std::set<std::string> seen;
    // Stops as soon as five different texts have been seen, or after 60 spins. A wrong text also
    // fills a place in the set, and then fails the comparison below.
    for (int spin = 0; spin < 60 && seen.size() < ticker.size(); ++spin) {
        // Scripted before the press, because the spin that the press starts must find its stops
        // waiting.
        player.stops.script.push_front(parseStops(losingStops));
        player.press("embedSWF.spin_btn");
        // Read straight after the press, while the spin still runs.
        seen.insert(player.text("embedSWF.txtmessage"));
        player.finishSpin();
        player.closeMachineDialogs();
    }
    EXPECT_EQ(seen, ticker);
    // Other sounds may play as well. The stop sound carries its number even on machine 1, as
    // stop1, so it does not go through libraryName.
    EXPECT_THAT(player.take("sound"), testing::IsSupersetOf({libraryName("gomusic"), libraryName("spinstartbump"),
                                                             "stop" + std::to_string(machine.number)}));

    // Jumps straight to each label instead of waiting for play to reach it. A missing clip would
    // be dereferenced here, but expectPart has already reported it by then.
    for (const char* label : {"click", "spinstart", "paylinewin", "activate"}) {
        dynamic_cast<Clip&>(*player.find("embedSWF.sound_mc")).gotoAndPlay(label);
        player.wait(1);
        EXPECT_THAT(player.take("sound"), testing::Contains(label));
    }
    // Nothing is waited for here: the sound must be out by the time gotoAndPlay returns.
    dynamic_cast<Clip&>(*player.find("embedSWF.freespinsound")).gotoAndPlay("start");
    EXPECT_THAT(player.take("sound"), testing::Contains("start"));
    expectAllHeardRendered();

    // These sounds are made directly and not played, since losing spins do not bring them all up.
    // Their names and files are checked just as if they had been heard.
    const ThemeFactories factories(source);
    const std::pair<Sound, const char*> rarerSounds[] = {
        {factories.get_buildtowin(), "buildtowin"}, {factories.get_levelupsnd(), "levelupsnd"},
        {factories.get_goscatter(), "goscatter"},   {factories.get_gowild(), "gowild"},
        {factories.get_gowildb(), "gowildb"},       {factories.get_gospins(), "gospins"},
        {factories.get_gojackpot(), "gojackpot"},
    };
    for (const auto& [sound, family] : rarerSounds) {
        EXPECT_EQ(sound.name, libraryName(family));
        expectRendered(sound);
    }

    // Going home must take the machine off the stage and bring back the lobby, known by this
    // machine's own button.
    player.press("embedSWF.gohome");
    player.wait(1);
    EXPECT_FALSE(player.find("embedSWF"));
    EXPECT_TRUE(player.shown(numbered("slot", machine.number, "btn")));
}

TEST_P(EveryMachine, OpensThePickGameForThreeScatters) {
    open(xpWithinLevel);
    player.spin(threeBonusScatters);
    awaitBonusGame();
    expectPart(pickGame);

    for (const char* item : {"item1", "item4", "item8"})
        player.press(std::string("bonus_game_pick_item.") + item);
    // The way back need not be open right after the third pick, so time runs until the button can
    // be reached.
    player.runUntil([this] { return player.canReach("btn_backtoreels"); });
    player.press("btn_backtoreels");
    EXPECT_TRUE(player.shown("embedSWF.selected_reels_holder"));
    expectAllHeardRendered();
}

TEST_P(EveryMachine, OpensThePairsGameForANewLevel) {
    open(xpBeyondLevel);
    // The stops lose, so it is the experience and not the scatters that must open the game.
    player.spin(losingStops);
    awaitBonusGame();
    expectPart(pairsGame);

    // All 15 covers must be within reach, so none may lie under a dialog or outside the screen.
    for (int card = 1; card <= 15; ++card)
        EXPECT_TRUE(player.canReach(numbered("cover", card))) << card;
    expectAllHeardRendered();
}

INSTANTIATE_TEST_SUITE_P(OnBothHuds, EveryMachine,
                         testing::Combine(testing::ValuesIn(machines), testing::Values(Hud::Large, Hud::Small)),
                         [](const auto& test) {
                             // Gives names such as candy_large. Without the PrintTo functions
                             // above, a Machine would print as raw bytes, which make no valid test
                             // name.
                             return testing::PrintToString(std::get<Machine>(test.param)) + "_" +
                                    testing::PrintToString(std::get<Hud>(test.param));
                         });

} // namespace
} // namespace zingaroo::harness
