#include "platform/storage/atomic_file.h"
#include "runtime/data/json.h"
#include "tests/harness/full_disk.h"
#include "tests/machine/visit.h"

namespace zingaroo::harness {
namespace {

using namespace testing;

TEST(StoredValues, ADamagedOneTakesItsDefaultAndTheOthersAreKept) {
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
        auto full = std::make_unique<FullDisk>();
        visit.play(threeOnes);
        EXPECT_TRUE(visit.shown("savenotice"));
        for (const char* name : {"spin_btn", "betmax_btn", "paytable_btn", "betup_btn", "paylineup_btn", "timerbtn",
                                 "boosts_btn", "muteMc", "buycoins.buybtn", "gohome"})
            EXPECT_TRUE(visit.canReach(std::string("embedSWF.") + name)) << name;
        visit.use("gohome");
        visit.wait(1);
        EXPECT_TRUE(visit.shown("savenotice")) << "in the lobby too";
        for (const char* name : {"slot1btn", "creditsbtn", "account", "gearbtn", "exitbtn", "gotourney", "right"})
            EXPECT_TRUE(visit.canReach(name)) << name;
        visit.openMachine();
        EXPECT_TRUE(visit.shown("savenotice")) << "over the machine";

        full.reset();
        visit.play(threeOnes);
        EXPECT_FALSE(visit.shown("savenotice"));
        EXPECT_EQ(visit.stored("credits"), Value(504));
    }
}

TEST(StoredValues, AClockSetBackOnlyLengthensTheWaitForTheBonus) {
    LocalVisit visit({{"lastb", 1'800'000'601}});
    EXPECT_EQ(visit.reads("bonustime"), "70:00");
}

} // namespace
} // namespace zingaroo::harness
