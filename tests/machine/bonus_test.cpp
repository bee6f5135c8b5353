/*
 * Plays the pick game and the match game from the spin or level-up that brings them to the
 * Continue button, and checks what is paid, when, and in what order. Stops and seeds are fixed, so
 * frame counts and credits can be compared exactly. A local visit starts with 500 credits and a
 * stake of 1, which explains the 499 after a spin without a win and the 502 after one that wins 3.
 * Cloud visits take level-ups from scripted replies, which lets `levelUp` place one at a chosen
 * frame.
 */
#include "tests/machine/visit.h"

#include <set>

namespace zingaroo::harness {
namespace {

using namespace testing;

/// What the labels of some items add up to.
struct Winnings {
    Credits credits = 0;
    int boosts = 0;
    int fastSpins = 0;

    // Any label but the two named ones must begin with a number, or `std::stoll` throws and the
    // test fails.
    void add(const std::string& label) {
        if (label == "2X Boost")
            ++boosts;
        else if (label == "Fast Spin")
            ++fastSpins;
        else
            credits += std::stoll(label);
    }
};

std::string labelOn(const Visit& visit, int item) {
    return visit.reads(numbered("bonus_game_pick_item.p", item, ".prizeValText.txtprize"));
}

/// Plays every bonus game that comes, and names them in order; `paid` adds up their totals.
std::vector<std::string> playAllGames(Visit& visit, Credits* paid = nullptr) {
    std::vector<std::string> games;
    // 60 frames outlast the 51 of a game's entry, so a game that is due has appeared by each
    // check. The limit of five ends the loop if games keep coming.
    for (visit.runFrames(60); visit.shows("bonus_game_pick_item") && games.size() < 5; visit.runFrames(60)) {
        visit.awaitGame();
        games.emplace_back(visit.inMatchGame() ? "match" : "pick");
        visit.playGameOut();
        // Read before Continue, while the game's total is still on display.
        if (paid)
            *paid += visit.number("txtwin");
        visit.pressContinue();
    }
    return games;
}

/// Lets the reply to a purchase bring a new level, at this very moment.
void levelUp(CloudVisit& visit) {
    // Clears replies that are still held, so that `level` is current when the next one is worked
    // out from it.
    visit.wait(0);
    // The scripted server answers at the moment of the request, so the replies must be changed
    // before the purchase. Both endpoints get the new level, so later reports do not bring back
    // the old one.
    visit.server.replies["spin.php"] = visit.server.replies["bonus.php"] =
        accountReply({{"l", *visit.vars().level + 1}});
    visit.buy("com.zingaroo.boost1");
    // Delivers the reply without adding time, so the frame counts of the callers stay exact.
    visit.wait(0);
    visit.use("leveldialog.closebtn");
}

TEST(BonusEntry, PaysTheSpinFirstAndRefusesSpinsUntilTheGameComes) {
    LocalVisit visit;
    visit.spin("9134 9156 9134 4561 1234");
    // 500 less the stake of 1, plus a win of 3: the spin is paid before the game appears.
    EXPECT_EQ(visit.stored("credits"), Value(502));
    EXPECT_THAT(visit.winDialogs(), ElementsAre("megawindialog"));

    // All three inputs fall into the entry, so none may turn the reels or raise the bet from 1.
    visit.use("spin_btn");
    visit.use("betmax_btn");
    visit.swipe(Swipe::Down);
    EXPECT_FALSE(visit.reelsTurning());
    EXPECT_EQ(visit.number("txtbet"), 1);
    EXPECT_THAT(visit.winDialogs(), IsEmpty());
    EXPECT_EQ(visit.runUntil([&] { return visit.shows("bonus_game_pick_item"); }), 51);
}

TEST(BonusEntry, HasTheArtOfItsGameRasterisedAheadUntilTheGameIsOver) {
    const struct {
        Stored stored;
        std::string stops;
        std::vector<std::string> foreseen;
    } cases[] = {
        {{}, "9134 9156 9134 4561 1234", {"bonusgamepickitemb"}},
        {{{"xp", 9}}, onLine1(nothing), {"bonusgamepickitemc", "pickItemDisplay"}},
    };
    // The first case wins a pick game on the reels. In the second the stops win nothing, but at 9
    // xp the spin brings a level, and with it a match game.
    for (const auto& [stored, stops, foreseen] : cases) {
        LocalVisit visit(stored);
        const auto foreseenNow = [&visit] {
            std::vector<std::string> names;
            for (const auto& art : visit.stage().foreseen())
                names.push_back(art.object->name());
            return names;
        };
        visit.spin(stops);
        EXPECT_THAT(foreseenNow(), IsEmpty());
        // The art is not announced in the frame that settles the spin, but shortly after, well
        // before the game is shown.
        visit.wait(0.2);
        EXPECT_EQ(foreseenNow(), foreseen);
        visit.awaitGame();
        visit.playGameOut();
        // The end of the game does not release the art, since its board is still in view; Continue
        // does.
        EXPECT_EQ(foreseenNow(), foreseen);
        visit.pressContinue();
        EXPECT_THAT(foreseenNow(), IsEmpty());
    }
}

TEST(PickGame, GrantsBoostsAtOnceAndPaysThePickedCreditsAtContinue) {
    // Three, four or five nines on the row give three, four or six picks.
    const std::pair<const char*, int> cases[] = {{"92959", 3}, {"99299", 4}, {"99999", 6}};
    for (const auto& [row, picks] : cases) {
        SCOPED_TRACE(row);
        LocalVisit visit({{"l", 9}});
        // Raises the bet from 1 to 25, so the spin leaves 500 - 25 = 475 credits.
        visit.use("betup_btn", 24);
        visit.play(row);
        visit.awaitGame();
        EXPECT_EQ(visit.reads("txtprizemessage"), "Click on a symbol below to reveal \nyour prize!");
        // Drops the sounds of the spin, so that the count below covers the picks alone.
        visit.takeEvents();

        Winnings won;
        std::set<int> faces;
        for (int item = 1; item <= picks; ++item) {
            ASSERT_FALSE(visit.gameIsOver());
            visit.use(numbered("bonus_game_pick_item.item", item));
            // Item 1 is open from the first turn on, so this tap must count for nothing. Otherwise
            // the game would end early or sound more often than `picks`.
            visit.tap("embedSWF.bonus_game_pick_item.item1");
            faces.insert(visit.face(item));
            won.add(labelOn(visit, item));
            // Boosts and fast spins are stored pick by pick, on top of the 3 and 10 that the
            // account starts with.
            EXPECT_EQ(visit.stored("b2x"), Value(3 + won.boosts));
            EXPECT_EQ(visit.stored("fs"), Value(10 + won.fastSpins));
        }
        ASSERT_TRUE(visit.gameIsOver());
        // No case picks item 8, so only the end of the game can keep this tap from opening it.
        visit.tap("embedSWF.bonus_game_pick_item.item8");
        EXPECT_THAT(visit.take("sound"), AllOf(SizeIs(picks), Each("paylinewin")));
        // A set drops repeats, so this size means that each pick showed a different face.
        EXPECT_THAT(faces, SizeIs(picks));
        for (int item = 1; item <= 8; ++item)
            EXPECT_THAT(labelOn(visit, item), AnyOfArray({"10", "13", "19", "25", "31", "2X Boost", "Fast Spin"}));
        if (won.credits > 0) {
            EXPECT_THAT(visit.reads("txtprizemessage"),
                        StartsWith("You won " + std::to_string(won.credits) + " Bonus Credits"));
        }
        // The picked credits are on the board by now but not yet in the account; they arrive with
        // Continue.
        EXPECT_EQ(visit.stored("credits"), Value(475));

        visit.pressContinue();
        EXPECT_EQ(visit.stored("credits"), Value(475 + won.credits));
        EXPECT_EQ(visit.number("txtcredits"), 475 + won.credits);
        EXPECT_EQ(visit.winDialogs().size(), won.credits > 0 ? 1U : 0U);
        EXPECT_FALSE(visit.shows("bonus_game_pick_item"));
    }
}

TEST(PickGame, OneOfBoostsAloneSaysWhichItWon) {
    const std::map<std::pair<int, int>, std::string_view> results = {
        {{3, 0}, "You won three 2X Boosts!"},
        {{2, 1}, "You won two 2X Boosts and a Fast Spin!"},
        {{1, 2}, "You won a 2X Boost and two Fast Spins!"},
        {{0, 3}, "You won three Fast Spins!"},
    };
    // About one game in 27 draws only boosts.
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        // The seed is all that differs between rounds, so the search finds the same game on every
        // run. The first one without credits is checked and ends the test.
        LocalVisit visit({}, {.seed = seed});
        visit.play(threePicks);
        visit.awaitGame();
        visit.playGameOut();
        Winnings won;
        for (int item = 1; item <= 3; ++item)
            won.add(labelOn(visit, item));
        if (won.credits > 0)
            continue;
        SCOPED_TRACE(seed);
        // Three picks without credits leave just the four mixes in `results`; `at` would throw on
        // any other.
        EXPECT_EQ(visit.reads("txtprizemessage"), results.at({won.boosts, won.fastSpins}));
        EXPECT_EQ(visit.stored("b2x"), Value(3 + won.boosts));
        visit.pressContinue();
        EXPECT_THAT(visit.winDialogs(), IsEmpty());
        EXPECT_EQ(visit.stored("credits"), Value(499));
        return;
    }
    FAIL() << "no game drew only boosts";
}

TEST(PickGame, APurchaseDuringItLosesNothing) {
    LocalVisit visit;
    visit.play("99999");
    visit.awaitGame();
    visit.buy("com.zingaroo.700");
    visit.playGameOut();
    // Taken before the second purchase, which must not change what the game still owes.
    const Credits total = visit.number("txtwin");
    visit.buy("com.zingaroo.800");
    visit.pressContinue();
    // 500 - 1 + 700 + 800 = 1999, so neither purchase is lost when the game pays its total.
    EXPECT_EQ(visit.stored("credits"), Value(1999 + total));
    EXPECT_EQ(visit.number("txtcredits"), 1999 + total);
}

TEST(MatchGame, AMissCostsALifeAfterASecondInWhichNoCardTurns) {
    LocalVisit visit({{"xp", 9}});
    visit.play(threeOnes);
    visit.awaitGame();
    const auto cardsFaceUp = [&] {
        int count = 0;
        // A card is face up when its cover is not shown.
        for (int card = 1; card <= 15; ++card)
            count += !visit.shows(numbered("cover", card));
        return count;
    };
    for (int lives = 5; lives > 0; --lives) {
        EXPECT_EQ(visit.reads("txtprizemessage"),
                  numbered("Click on a symbol below to reveal \nyour prize! Lives left: ", lives));
        EXPECT_EQ(cardsFaceUp(), 0);
        visit.miss();
        // One frame short of the 30 for which a miss stays in view. The tap on the last cover must
        // therefore do nothing, and the one frame that follows turns the cards back and takes the
        // life.
        visit.runFrames(29);
        visit.use("cover15");
        EXPECT_EQ(visit.reads("txtprizemessage"), "No match! Try again!");
        EXPECT_EQ(cardsFaceUp(), 2);
        visit.runFrames(1);
    }
    EXPECT_EQ(visit.reads("txtprizemessage"), "You won 0 Bonus Credits! Click Continue!");
    // The last miss turns up all the cards instead of covering the two again.
    EXPECT_EQ(cardsFaceUp(), 15);
    visit.pressContinue();
    // `find` and not `shows`, since the covers must be gone and not merely hidden.
    EXPECT_FALSE(visit.find("embedSWF.cover1"));
    EXPECT_THAT(visit.winDialogs(), IsEmpty());
    EXPECT_EQ(visit.stored("credits"), Value(502));
}

TEST(MatchGame, EachPairWinsByTheLevelAndTheSeventhEndsTheGame) {
    // Few deals hold seven pairs.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        LocalVisit visit({{"l", 9}, {"xp", 456}}, {.seed = seed});
        visit.play(threeOnes);
        visit.awaitGame();

        Winnings won;
        int pairs = 0;
        // From a face to the one card seen with it that still lacks a twin. With faces 3, 5, 3 the
        // third card takes out card 1 and leaves card 2 waiting; a third card of the same face
        // would wait anew.
        std::map<int, int> unpaired;
        for (int card = 1; card <= 15; ++card) {
            const auto twin = unpaired.extract(visit.face(card));
            if (!twin) {
                unpaired[visit.face(card)] = card;
                continue;
            }
            visit.use(numbered("cover", twin.mapped()));
            visit.use(numbered("cover", card));
            EXPECT_THAT(labelOn(visit, card), AnyOfArray({"10", "25", "38", "50", "63", "2X Boost", "Fast Spin"}));
            won.add(labelOn(visit, card));
            // Raises the count once for each pair and demands that the game be over at the seventh
            // and not before. Seven pairs use 14 of the 15 cards, so an eighth cannot occur.
            ASSERT_EQ(visit.gameIsOver(), ++pairs == 7);
        }
        // This deal cannot be finished by pairs alone, so the next seed is tried.
        if (pairs < 7)
            continue;
        EXPECT_THAT(visit.reads("txtprizemessage"),
                    AllOf(StartsWith("You won " + std::to_string(won.credits) + " Bonus Credits"),
                          EndsWith("! Click Continue!")));
        visit.pressContinue();
        EXPECT_EQ(visit.stored("credits"), Value(502 + won.credits));
        EXPECT_EQ(visit.stored("b2x"), Value(3 + won.boosts));
        EXPECT_THAT(visit.winDialogs(), ElementsAre("megawindialog"));
        return;
    }
    FAIL() << "no deal held seven pairs";
}

TEST(BonusInFreeSpins, KeepsTheirBoostAndResumesThemOneDelayAfterContinue) {
    LocalVisit visit;
    visit.chooseBoost("b3xbtn");
    visit.play(fourFreeSpins);
    // Scripts the first free spin, which wins the pick game with five nines.
    visit.script("99999");
    visit.settleSpin();
    visit.awaitGame();
    // Far longer than the delay between free spins, which must not go on while the game waits for
    // taps.
    visit.wait(5);
    visit.playGameOut();
    // The tripling boost of the free spins applies to the prizes too: 30 where the plain game at
    // this stake offers 10.
    for (int item = 1; item <= 8; ++item)
        EXPECT_THAT(labelOn(visit, item), AnyOfArray({"30", "2X Boost", "Fast Spin"}));

    visit.pressContinue();
    EXPECT_THAT(visit.winDialogs(), ElementsAre("windialog"));
    EXPECT_TRUE(visit.locked());
    // The full delay starts at Continue. The first of the four free spins left 3, so the next one
    // shows 2.
    EXPECT_EQ(visit.runUntil([&] { return visit.reelsTurning(); }), 19);
    EXPECT_EQ(visit.reads("txtmessage"), "FREE SPINS REMAINING: 2");
}

/// Presses what would raise the stake or spin by hand, and tells whether the HUD ignored it all.
bool stakeHolds(Visit& visit) {
    // Plain taps whose results are dropped, because some of these buttons may be hidden or covered
    // just then.
    for (const char* name : {"betup_btn", "paylineup_btn", "betmax_btn", "spin_btn"})
        visit.tap(std::string("embedSWF.") + name);
    visit.swipe(Swipe::Down);
    return visit.locked() && visit.shows("fspinning") && !visit.shows("betmax_btn") && !visit.reelsTurning() &&
           visit.number("txtbet") == 1;
}

TEST(BonusInFreeSpins, TheStakeThatWonThemHoldsThroughTheEntryAndAfterContinue) {
    // The pick game won together with the free spins, and won on the first of them.
    for (const bool onAFreeSpin : {false, true}) {
        SCOPED_TRACE(onAFreeSpin);
        LocalVisit visit;
        if (onAFreeSpin) {
            visit.play(fourFreeSpins);
            visit.script(threePicks);
            visit.settleSpin();
        } else {
            // Wins the free spins and the pick game with one paid spin.
            visit.spin("8914 8952 8914 4561 1234");
        }
        // Well inside the 51 frames of the entry, so the stake is tried before the game is there.
        visit.runFrames(10);
        EXPECT_TRUE(stakeHolds(visit));

        visit.awaitGame();
        visit.playGameOut();
        visit.pressContinue();
        EXPECT_TRUE(stakeHolds(visit));
        const Value credits = visit.stored("credits");
        // Four spins count down 3, 2, 1, 0. If the game was won on the first, that one is used up
        // and the count goes on from 2.
        for (int left = onAFreeSpin ? 2 : 3; left >= 0; --left) {
            visit.script(nothing);
            // The message is read once the reels turn, when it counts the spin under way.
            visit.runUntil([&] { return visit.reelsTurning(); });
            EXPECT_EQ(visit.reads("txtmessage"), numbered("FREE SPINS REMAINING: ", left));
            EXPECT_EQ(visit.number("txtbet"), 1);
            visit.settleSpin();
        }
        // The remaining spins win nothing and must cost nothing, so the credits stay as they were
        // after Continue.
        EXPECT_EQ(visit.stored("credits"), credits);
        EXPECT_FALSE(visit.locked());
        EXPECT_TRUE(visit.shows("betmax_btn"));
    }
}

TEST(BonusInFreeSpins, OneWonOnTheLastOfThemUnlocksTheHudAsAfterAPaidSpin) {
    LocalVisit visit;
    visit.play(fourFreeSpins);
    // Uses up three of the four free spins, so the pick game falls on the last.
    for (int spin = 1; spin <= 3; ++spin) {
        visit.script(nothing);
        visit.settleSpin();
    }
    visit.script(threePicks);
    visit.settleSpin();
    EXPECT_FALSE(visit.locked());
    visit.awaitGame();
    visit.playGameOut();
    visit.pressContinue();
    EXPECT_FALSE(visit.locked());
    EXPECT_FALSE(visit.shows("fspinning"));
    EXPECT_TRUE(visit.shows("betmax_btn"));
}

TEST(BonusOrder, ALevelUpDuringTheEntryWaitsForThePickGame) {
    LocalVisit local({{"xp", 9}});
    local.play(threePicks);
    // Read before any game is played, so that `paid` accounts for the whole difference at the end.
    const Credits afterSpin = *local.stored("credits").wholeNumber();
    Credits paid = 0;
    EXPECT_THAT(playAllGames(local, &paid), ElementsAre("pick", "match"));
    EXPECT_EQ(local.stored("credits"), Value(afterSpin + paid));

    CloudVisit cloud;
    cloud.play(threePicks);
    // One frame before the entry's 51 are over. The level-up takes no time, so the pick game must
    // still come on the very next frame, with the match game after it.
    cloud.runFrames(50);
    levelUp(cloud);
    EXPECT_EQ(cloud.runUntil([&] { return cloud.shows("bonus_game_pick_item"); }), 1);
    EXPECT_THAT(playAllGames(cloud), ElementsAre("pick", "match"));
    // The spin and one report for each game.
    EXPECT_THAT(cloud.server.requestsTo("spin.php"), SizeIs(3));
}

TEST(BonusOrder, ALevelUpHaltsTheDelayBeforeAFreeSpin) {
    CloudVisit visit;
    visit.play(fourFreeSpins);
    // The free spin would start on frame 19, so the level-up comes at the last moment that can
    // stop it.
    visit.runFrames(18);
    levelUp(visit);
    visit.awaitGame();
    EXPECT_TRUE(visit.locked());
    // No count of remaining spins has replaced this message, so no free spin has begun.
    EXPECT_EQ(visit.reads("txtmessage"), "You won 4 FREE SPINS!");
}

TEST(BonusOrder, LevelUpsDuringAGameWaitForItsContinue) {
    CloudVisit visit;
    visit.play(threePicks);
    visit.awaitGame();
    levelUp(visit);
    levelUp(visit);
    // Each of the two level-ups brings a match game of its own; they do not merge into one.
    EXPECT_THAT(playAllGames(visit), ElementsAre("pick", "match", "match"));
    // The spin and a report for each of the three games.
    EXPECT_THAT(visit.server.requestsTo("spin.php"), SizeIs(4));
    // The machine must still take and settle an ordinary spin after all this.
    visit.play(threeOnes);
}

TEST(BonusOrder, ALevelUpDuringASpinWaitsForItsSettlementAndItsOwnBonus) {
    // The first row wins only credits, so the level's match game comes alone; the second wins a
    // pick game, which goes first.
    const std::pair<std::string_view, std::vector<std::string>> cases[] = {{threeOnes, {"match"}},
                                                                           {threePicks, {"pick", "match"}}};
    for (const auto& [row, games] : cases) {
        CloudVisit visit;
        visit.startSpin(row);
        // The reels are still turning here, so the level-up has to wait for the spin to be
        // settled.
        levelUp(visit);
        visit.settleSpin();
        EXPECT_FALSE(visit.shows("bonus_game_pick_item"));
        EXPECT_EQ(playAllGames(visit), games);
    }
}

TEST(BonusOrder, OneThatHasWaitedIsNotReplacedDuringItsEntry) {
    CloudVisit visit;
    visit.startSpin(threeOnes);
    levelUp(visit);
    visit.settleSpin();
    // The first match game is on its way but not yet shown when the second level arrives, and both
    // must be played.
    visit.runFrames(10);
    levelUp(visit);
    EXPECT_THAT(playAllGames(visit), ElementsAre("match", "match"));
}

} // namespace
} // namespace zingaroo::harness
