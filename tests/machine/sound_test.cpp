/*
 * Checks which sounds a machine plays and how its music and the global volume follow play, pause
 * and leaving. Sounds are read from the visit's event record, and take() empties what it returns,
 * so each check covers just what happened since the last one. Running sounds are looked up by name
 * in audio.latest, where volume and stopped can be read.
 */
#include "tests/machine/visit.h"

namespace zingaroo::harness {
namespace {

using namespace testing;

TEST(Sound, EveryPressClicks) {
    LocalVisit visit;
    visit.use("betup_btn", 2);
    for (const char* name : {"betdown_btn", "paylineup_btn", "paylinedown_btn", "gohome"})
        visit.use(name);
    // Two presses of betup_btn and one of each of the four others make six; gohome comes last
    // because it leaves the machine.
    EXPECT_THAT(visit.take("sound"), AllOf(SizeIs(6), Each("click")));
}

TEST(Sound, FiveReelsStartAsOneAtEverySpin) {
    LocalVisit visit;
    for (int spin = 0; spin < 2; ++spin) {
        visit.play(nothing);
        // The count of five stays right on the second spin only because take() removed the first
        // spin's sounds.
        EXPECT_THAT(visit.take("sound"),
                    AllOf(Contains("spinstart").Times(1), Contains("stop1").Times(5), Contains("paylinewin").Times(0)));
        EXPECT_TRUE(visit.audio.latest.at("buildtowin")->stopped);
    }
}

TEST(Sound, WinsAndScattersHaveTheirOwn) {
    const std::pair<std::string_view, std::vector<std::string>> cases[] = {
        {threeOnes, {"paylinewin"}}, {fourFreeSpins, {"activate", "gospins"}}, {threePicks, {"goscatter"}}};
    for (const auto& [row, sounds] : cases) {
        LocalVisit visit;
        visit.play(row);
        EXPECT_THAT(visit.take("sound"), IsSupersetOf(sounds)) << row;
    }
}

TEST(Sound, PlainWinsWithAWildTakeTurns) {
    LocalVisit visit;
    // Three lines matter: the win dialog cases show three 1s as a plain win on three lines but a
    // mega win on one.
    visit.use("paylineup_btn", 2);
    for (int spin = 0; spin < 3; ++spin)
        visit.play("17125");
    visit.play(threeOnes);
    std::vector<std::string> sounds = visit.take("sound");
    std::erase_if(sounds, [](const std::string& sound) { return !sound.starts_with("gowild"); });
    EXPECT_THAT(sounds, ElementsAre("gowild", "gowildb", "gowild"));
}

TEST(Music, IsHeardOnlyWhileTheReelsTurnAndEndsWithTheVisit) {
    LocalVisit visit;
    // Held in a variable so that the same sound can still be asked after the visit has ended. It
    // exists before the first spin, at volume 0, and spins change its volume only.
    const auto music = visit.audio.latest.at("gomusic");
    EXPECT_EQ(music->volume, 0);
    visit.startSpin(nothing);
    EXPECT_EQ(music->volume, 0.7);
    visit.settleSpin();
    EXPECT_EQ(music->volume, 0);
    EXPECT_FALSE(music->stopped);
    visit.key(keycode::back);
    EXPECT_TRUE(music->stopped);
}

TEST(Mute, HoldsAcrossAPauseButNotIntoTheNextVisit) {
    for (const bool muted : {false, true}) {
        SCOPED_TRACE(muted);
        LocalVisit visit;
        // The button toggles, so two presses end unmuted and show that the second undoes the
        // first.
        visit.use("muteMc", muted ? 1 : 2);
        EXPECT_EQ(visit.frameOf("muteMc"), muted ? 2 : 1);
        EXPECT_EQ(visit.audio.globalVolume, muted ? 0 : 1);

        visit.deactivate();
        EXPECT_EQ(visit.audio.globalVolume, 0);
        EXPECT_TRUE(visit.audio.latest.at("gomusic")->stopped);
        visit.activate();
        // Becoming active again is followed by a press on the pause dialog before volume and music
        // are expected back.
        visit.press("pausedialog");
        EXPECT_EQ(visit.audio.globalVolume, muted ? 0 : 1);
        EXPECT_FALSE(visit.audio.latest.at("gomusic")->stopped);

        visit.use("gohome");
        visit.openMachine();
        EXPECT_EQ(visit.frameOf("muteMc"), 1);
        EXPECT_EQ(visit.audio.globalVolume, 1);
    }
}

} // namespace
} // namespace zingaroo::harness
