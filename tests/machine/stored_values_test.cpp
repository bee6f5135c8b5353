/*
 * Checks how stored values survive damage, a disk that is full and a clock that was set back.
 * Damaged values are given to a visit at its start, and a spin then shows what was put in their
 * place and saved. A FullDisk object makes saves fail for as long as it lives, and the save notice
 * must stay up for that time without hiding anything the player needs. For this,
 * coveredByTheNotice() compares places on the stage, and canReach() tells whether controls can
 * still be pressed.
 */
#include "engine/rules/levels.h"
#include "platform/storage/atomic_file.h"
#include "runtime/data/json.h"
#include "runtime/display/button.h"
#include "runtime/display/text_field.h"
#include "tests/harness/full_disk.h"
#include "tests/machine/visit.h"

namespace zingaroo::harness {
namespace {

using namespace testing;

Rect onStage(const DisplayObject& object) {
    // Strokes are left out, so an outline that merely reaches under the notice does not count as
    // covered.
    return object.toStage().map(object.localBounds(Strokes::Excluded));
}

bool meet(const Rect& one, const Rect& other) {
    // Strict comparisons: areas that only share an edge do not meet. One from x 0 to 10 and one
    // that starts at 10 are apart.
    return one.x < other.right() && other.x < one.right() && one.y < other.bottom() && other.y < one.bottom();
}

/// The texts, the controls and the logo that the save notice lies over: what is painted before it and meets it.
/// A dialog or a screen painted after it may cover it.
std::vector<std::string> coveredByTheNotice(const Player& player) {
    // The notice must be on the display list, since the result of find() is used unchecked.
    const DisplayObject& notice = *player.find("savenotice");
    const Rect place = onStage(notice);
    std::vector<std::string> covered;
    bool reached = false;
    const std::function<void(const DisplayObject&, const std::string&)> visit = [&](const DisplayObject& object,
                                                                                    const std::string& path) {
        // Children are visited in painting order, so from the notice on everything lies above it
        // and is passed over. The flag is never reset, which also ends the loops of the containers
        // still being walked.
        reached = reached || &object == &notice;
        // A hidden object takes its whole subtree with it, as nothing inside it can be seen.
        if (reached || !object.visible() || !object.present())
            return;
        const bool marked =
            dynamic_cast<const TextField*>(&object) || dynamic_cast<const Button*>(&object) || object.name() == "logo";
        // An object that is listed is not searched further, so a button's own label is not named a
        // second time. One that is marked but lies elsewhere still has its children searched.
        if (marked && meet(onStage(object), place))
            covered.push_back(path);
        else if (const auto* container = dynamic_cast<const Container*>(&object)) {
            for (const auto& child : container->children())
                visit(*child, path + "." + child->name());
        }
    };
    const DisplayObject* screen = &notice;
    // Climbs to the topmost parent, because the notice may lie over objects in quite different
    // branches.
    while (screen->parent())
        screen = screen->parent();
    visit(*screen, screen->name());
    return covered;
}

TEST(StoredValues, ADamagedOneTakesItsDefaultAndTheOthersAreKept) {
    // Each value is wrong in type or out of range, and the last column is the default after one
    // spin. For credits that is 500 - 1 + 3 = 502, and for xp 0 + 1/15.
    const struct {
        const char* key;
        Value damaged;
        Value afterASpin;
    } cases[] = {
        {"credits", "plenty", 502},
        {"credits", 1e300, 502},
        {"xp", "NaN", 1.0 / 15},
        {"l", 1e12, 1},
        {"l", 0, 1},
        {"b3x", Value::Nested{}, 3},
        {"fs", true, 10},
        {"runonce1", "x", 1},
        {"lastb", 1e15, 1'799'996'400},
        {"lasts", "", 1'800'000'001},
    };
    for (const auto& [key, damaged, afterASpin] : cases) {
        SCOPED_TRACE(key);
        // b5x is a sound value beside the damaged one; it must come through the repair as it was.
        LocalVisit visit({{key, damaged}, {"b5x", 42}});
        visit.play(threeOnes);
        EXPECT_EQ(visit.stored(key), afterASpin);
        EXPECT_EQ(visit.stored("b5x"), Value(42));
        EXPECT_EQ(visit.number("txtcredits"), 502);
        EXPECT_THAT(visit.log.text, HasSubstr(std::string("'") + key + "'"));
        // The next start reads the value that was repaired no more, so a copy keeps it.
        const FileContent kept = platform::readFile(visit.folder.path() / "inventory.json.unreadable-1");
        EXPECT_EQ(readJsonObject(kept.text).value_or(Values())[key], damaged);
    }
}

TEST(StoredValues, AFailedSaveIsToldOfUntilASaveWorksAgainAndPlayGoesOn) {
    for (const ScreenSize size : {ScreenSize{1024, 768}, smallScreen}) {
        SCOPED_TRACE(size.height);
        LocalVisit visit({}, {.size = size});
        EXPECT_FALSE(visit.shown("savenotice"));
        // Held by pointer so that the disk can be freed in the middle of the visit, by reset().
        auto full = std::make_unique<FullDisk>();
        visit.play(threeOnes);
        EXPECT_TRUE(visit.shown("savenotice"));
        for (const char* name : {"spin_btn", "betmax_btn", "paytable_btn", "betup_btn", "paylineup_btn", "timerbtn",
                                 "boosts_btn", "muteMc", "buycoins.buybtn", "gohome"})
            EXPECT_TRUE(visit.canReach(std::string("embedSWF.") + name)) << name;
        visit.use("gohome");
        // Gives the lobby time to take the machine's place before the notice is looked for there.
        visit.wait(1);
        EXPECT_TRUE(visit.shown("savenotice")) << "in the lobby too";
        EXPECT_THAT(coveredByTheNotice(visit), IsEmpty());
        for (const char* name : {"slot1btn", "creditsbtn", "account", "gearbtn", "exitbtn", "gotourney", "right"})
            EXPECT_TRUE(visit.canReach(name)) << name;
        visit.press("gearbtn");
        EXPECT_TRUE(visit.shown("savenotice")) << "over the login panel";
        EXPECT_THAT(coveredByTheNotice(visit), IsEmpty());
        visit.press("loginclosebtn");
        visit.openMachine();
        EXPECT_TRUE(visit.shown("savenotice")) << "over the machine";
        EXPECT_TRUE(visit.canReach("embedSWF.gohome"));
        visit.use("gohome");
        visit.wait(1);
        EXPECT_TRUE(visit.shown("savenotice")) << "back in the lobby";
        EXPECT_THAT(coveredByTheNotice(visit), IsEmpty());
        visit.openMachine();

        full.reset();
        // The notice goes with a save that works, so a spin is needed after the disk is free. The
        // stored 504 includes the first win, whose own save had failed: 500 to 502 to 504.
        visit.play(threeOnes);
        EXPECT_FALSE(visit.shown("savenotice"));
        EXPECT_EQ(visit.stored("credits"), Value(504));
    }
}

TEST(StoredValues, TheNoticeOfAFailedSaveLiesBeneathTheMachinesScreensAndDialogs) {
    for (const ScreenSize size : {ScreenSize{1024, 768}, smallScreen}) {
        SCOPED_TRACE(size.height);
        // With xp at the threshold, the first spin raises the level, which brings the level dialog
        // and then the match game.
        LocalVisit visit({{"xp", static_cast<double>(nextLevel(1))}}, {.size = size});
        // Made after the visit, so the start and the opening of the machine still save normally;
        // the spin below is the first save to fail.
        const FullDisk full;
        visit.play(threeOnes);
        ASSERT_TRUE(visit.shown("savenotice"));
        EXPECT_THAT(coveredByTheNotice(visit), IsEmpty()) << "over the level dialog";
        visit.use("leveldialog.okaybtn");
        visit.awaitGame();
        EXPECT_THAT(coveredByTheNotice(visit), IsEmpty()) << "over the match game";
        visit.playGameOut();
        visit.pressContinue();

        visit.use("paytable_btn");
        EXPECT_THAT(coveredByTheNotice(visit), IsEmpty()) << "over the pay table";
        // A second press closes the pay table, so that the next check meets the boost store alone.
        visit.use("paytable_btn");
        visit.chooseBoost("boosts_btn");
        EXPECT_THAT(coveredByTheNotice(visit), IsEmpty()) << "over the boost store";
        visit.use("boostdialog.closebtn");
        visit.use("boostHud.closebtn");
        visit.play(threeOnes);
        // Makes sure that a win dialog is really up; otherwise the next check would say nothing
        // about one.
        EXPECT_THAT(visit.winDialogs(), Not(IsEmpty()));
        EXPECT_THAT(coveredByTheNotice(visit), IsEmpty()) << "over a win dialog";

        visit.startSpin(threePicks);
        visit.finishSpin();
        // Leaving with the bonus still due brings up a question, and closing that lets the pick
        // game start.
        visit.use("gohome");
        ASSERT_TRUE(visit.shows("leavedialog"));
        EXPECT_THAT(coveredByTheNotice(visit), IsEmpty()) << "over the question before leaving a bonus";
        visit.use("leavedialog.closebtn");
        visit.awaitGame();
        EXPECT_THAT(coveredByTheNotice(visit), IsEmpty()) << "over the pick game";
    }
}

TEST(StoredValues, TheFirstRunDialogsLieOverTheNoticeOfAFailedSave) {
    // Made before the player, unlike above, so that the very first save fails and the notice meets
    // the first-run dialogs.
    const FullDisk full;
    Player player;
    player.start();
    player.wait(0);
    ASSERT_TRUE(player.shown("savenotice"));
    EXPECT_THAT(coveredByTheNotice(player), IsEmpty());
    EXPECT_TRUE(player.canReach("fbdialog.closebtn"));
    player.press("fbdialog.closebtn");
    EXPECT_THAT(coveredByTheNotice(player), IsEmpty());
    EXPECT_TRUE(player.canReach("shareemail.closebtn"));
}

TEST(StoredValues, AClockSetBackOnlyLengthensTheWaitForTheBonus) {
    // The stored time lies 600 seconds after 1,800,000,001, the time that lasts receives in the
    // cases above. Added to the full hour's wait, that makes 4200 seconds, or 70:00.
    LocalVisit visit({{"lastb", 1'800'000'601}});
    EXPECT_EQ(visit.reads("bonustime"), "70:00");
}

} // namespace
} // namespace zingaroo::harness
