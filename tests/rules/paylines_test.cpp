/*
 * Follows the blinking of winning lines frame by frame, and the making of the raised line
 * pictures. The fixture is itself the host of the blink cycle: it notes which symbols dance and
 * says whether the machine is closing. A test opens the layer, runs a frame, hands over records
 * and then reads the screen as a sentence, and a list of such sentences with their lengths in
 * frames is compared with the expected course. The picture tests measure the line art before the
 * first frame and look at what has replaced it afterwards.
 */
#include "paylines/pblinkmclibrary.h"

#include "art/art_library.h"
#include "paylines/color_utils.h"
#include "runtime/display/bitmap.h"
#include "tests/harness/bare_stage.h"

#include <gmock/gmock.h>

namespace zingaroo {
namespace {

using testing::ElementsAre;

// The rows at the ends show the clamping: black cannot get darker nor white lighter. Between them
// a grey of 0x80 moves by 0x33 either way, and 0x81 gives the same two shades, so rounding is part
// of the result. Pure red cannot gain any red, so the lighter shade raises green and blue to 0x65.
TEST(Shades, AreExactToTheLastUnit) {
    const std::array<Rgb, 3> cases[] = {
        {0x808080, 0x4D4D4D, 0xB3B3B3}, {0x818181, 0x4D4D4D, 0xB3B3B3}, {0xFFFFFF, 0xCCCCCC, 0xFFFFFF},
        {0x000000, 0x000000, 0x333333}, {0xFF0000, 0x990000, 0xFF6565}, {0x990000, 0x320000, 0xFF0000},
        {0x00FFFF, 0x009899, 0x65FEFF}, {0xFFFF00, 0x989900, 0xFEFF65}, {0x048305, 0x002001, 0x07E508},
        {0xFF05FF, 0x9D009D, 0xFF6AFE}, {0xEAA3FE, 0xD23EFC, 0xFEFFFE}, {0x991116, 0x3D0608, 0xE7282F},
        {0xFFDB0D, 0xA68D00, 0xFFEA73}, {0xE73F7A, 0xAA1549, 0xF299B8}};
    for (const auto& [color, darker, lighter] : cases) {
        EXPECT_EQ(translateColor(color, Shade::Darker), darker) << std::hex << color;
        EXPECT_EQ(translateColor(color, Shade::Lighter), lighter) << std::hex << color;
    }
}

// A stage with one payline layer and its blink cycle. A test must call open before anything else,
// since the host hands out the layer by reference and there is none until then.
class PaylinesTest : public testing::Test, protected harness::BareStage, protected BlinkHost {
protected:
    void open(bool plines3d = true) {
        const ArtSource source{stage, library, 1};
        cycle = std::make_shared<pblinkmclibrary>(source, static_cast<BlinkHost&>(*this));
        layer = std::make_shared<paylines_container_runtime>(source, paylines_container_runtime::LineColors{0xFFFF00},
                                                             plines3d);
        root.addChild(layer);
    }

    void blink(std::initializer_list<WinRecord> records) {
        // The cycle comes to rest before its records are replaced, so that it does not run on over
        // a list that is being emptied.
        cycle->rest();
        cycle->records.clear();
        for (const WinRecord& record : records)
            cycle->records.add(record);
        cycle->blink();
    }

    /// What the player sees, in words.
    std::string view() const {
        // One letter per reel tells which row dances, with z for none. The frames are added while
        // they are shown, in the same letters, followed by the lines and markers that are visible.
        std::string text = "dancing " + dancing;
        if (layer->plineblinkers.shown()) {
            text += ", framed ";
            for (int reel = 1; reel <= 5; ++reel) {
                // The highlighter of a reel has a frame for each row, and its current frame is
                // matched against the labels. One that stood on no label would add no letter, and
                // the text would come out too short.
                for (const char* label : {"a", "b", "c", "z"})
                    text += layer->ws(reel).currentFrame() == layer->ws(reel).frameOf(label) ? label : "";
            }
        }
        for (int line = 1; line <= 25; ++line)
            text += layer->pline(line).shown() ? numbered(", line ", line) : "";
        for (int marker = 1; marker <= 26; ++marker)
            text += layer->box(marker).get("markerrr2").shown() ? numbered(", marker ", marker) : "";
        return text;
    }

    using Phase = std::pair<int, std::string>;

    /// The views of the next display frames, each with the number of frames that it lasted.
    std::vector<Phase> watch(int frames) {
        std::vector<Phase> phases;
        // The view is read before the frame is run, so the first phase includes what is on the
        // screen at the time of the call.
        for (int frame = 0; frame < frames; ++frame, runFrames(1)) {
            // A new phase opens with a count of 0 because the line below counts this frame as
            // well.
            if (phases.empty() || phases.back().second != view())
                phases.emplace_back(0, view());
            ++phases.back().first;
        }
        return phases;
    }

    paylines_container_runtime& paylines_container() const override { return *layer; }
    // Switching off any row marks the whole reel as still, so one letter per reel is enough.
    void setSymbolAnimOn(int reel, char row, bool on) override { dancing.at(reel - 1) = on ? row : 'z'; }
    bool isClosing() const override { return closing; }

    // The last number of a record is its line. With 0 it has neither a line nor a marker to show.
    static constexpr WinRecord scatterWin = {{'a', 'z', 'c', 'z', 'b'}, 0xFFCC33, 0};
    static constexpr WinRecord lineWin = {{'z', 'b', 'c', 'b', 'z'}, 0x08BAF1, 4};

    // Declared before the layer and the cycle that are built from it, so it is destroyed after
    // them.
    art::ArtLibrary library;
    std::shared_ptr<paylines_container_runtime> layer;
    std::shared_ptr<pblinkmclibrary> cycle;
    std::string dancing = "zzzzz";
    bool closing = false;
};

TEST_F(PaylinesTest, RecordsBlinkInTurnForSeventyOneFramesEachAndRoundAgain) {
    open();
    runFrames(1);
    EXPECT_EQ(view(), "dancing zzzzz");

    blink({scatterWin, lineWin});
    // A turn is 18 + 18 + 18 + 16 + 1 = 71 frames. Frames and line take turns, and the symbols
    // stand still for the last frame. Marker 4 stays on when the scatters come round again,
    // although its line has gone.
    const std::vector<Phase> expected = {
        {18, "dancing azczb, framed azczb"},
        {18, "dancing azczb"},
        {18, "dancing azczb, framed azczb"},
        {16, "dancing azczb"},
        {1, "dancing zzzzz"},
        {18, "dancing zbcbz, framed zbcbz, marker 4"},
        {18, "dancing zbcbz, line 4"},
        {18, "dancing zbcbz, framed zbcbz, marker 4"},
        {16, "dancing zbcbz, line 4"},
        {1, "dancing zzzzz, line 4"},
        {1, "dancing azczb, framed azczb, marker 4"},
    };
    // The extra frame shows the start of the second round.
    EXPECT_EQ(watch(2 * 71 + 1), expected);
}

TEST_F(PaylinesTest, HighlightersTakeTheRecordsColourAtOnceAndItsMarkerAfterTheFirstFlash) {
    open();
    runFrames(1);
    blink({lineWin});
    EXPECT_EQ(layer->ws(3).colorTransform().color, lineWin.color);
    // After 35 frames the marker is in its first hidden phase and has no colour yet. Frame 36 is
    // the end of two phases of 18, when it comes back, now in the record's colour.
    runFrames(35);
    EXPECT_EQ(layer->box(4).get("markerrr2").colorTransform().color, std::nullopt);
    runFrames(1);
    EXPECT_EQ(layer->box(4).get("markerrr2").colorTransform().color, lineWin.color);
}

TEST_F(PaylinesTest, RestHidesTheLinesAndTheNextSpinShowsOnlyItsOwnRecords) {
    open();
    runFrames(1);
    blink({scatterWin, lineWin});
    // This is 20 frames into the second record, where its line is shown.
    runFrames(71 + 20);
    cycle->rest();
    // The symbols are still dancing, because rest takes away lines, frames and markers but leaves
    // the symbols to others. The test then stills them itself, as a new spin would.
    EXPECT_THAT(watch(200), ElementsAre(Phase{200, "dancing zbcbz"}));

    dancing = "zzzzz";
    blink({scatterWin});
    runFrames(71);
    EXPECT_EQ(view(), "dancing azczb, framed azczb");
}

TEST_F(PaylinesTest, NothingChangesOnceTheMachineIsClosing) {
    open();
    runFrames(1);
    // One point in each of the five phases of a turn: 0, 20, 40, 60 and 70 fall into those
    // starting at 0, 18, 36, 54 and 70.
    for (const int framesShown : {0, 20, 40, 60, 70}) {
        closing = false;
        blink({lineWin, scatterWin});
        runFrames(framesShown);
        closing = true;
        // 150 frames are more than two turns, so any step still waiting would have shown up as a
        // second view.
        EXPECT_EQ(watch(150).size(), 1U) << "after " << framesShown << " frames";
        EXPECT_FALSE(cycle->playing());
    }
}

TEST_F(PaylinesTest, EvenAHiddenLineIsRaisedInItsOwnShadesAndReleasedWithTheLayer) {
    open();
    Container& line = layer->pline(1);
    // Both measures have to be taken before a frame runs, because by then the art has been
    // replaced by its picture.
    const Rect art = line.localBounds(Strokes::Included);
    const Point corner = line.localBounds(Strokes::Excluded).topLeft();
    line.setVisible(false);
    runFrames(1);

    ASSERT_EQ(line.filters().size(), 2U);
    EXPECT_EQ(std::get<GlowFilter>(line.filters()[0]).color, 0x000000U);
    const auto& bevel = std::get<BevelFilter>(line.filters()[1]);
    // Yellow 0xFFFF00 in its lighter and darker shade, the same values as in the table of shades.
    EXPECT_EQ(std::pair(bevel.highlightColor, bevel.shadowColor), std::pair(Rgb{0xFEFF65}, Rgb{0x989900}));

    ASSERT_EQ(line.children().size(), 1U);
    const auto picture = std::dynamic_pointer_cast<Bitmap>(line.children().front());
    ASSERT_TRUE(picture);
    EXPECT_FALSE(picture->imprints().empty());
    // The picture starts 4 units above and to the left of the art without its strokes, and is 8
    // larger than the art with them, which leaves room for the glow and bevel at the edges.
    EXPECT_EQ(picture->position(), (Point{corner.x - 4, corner.y - 4}));
    EXPECT_EQ(picture->localBounds(Strokes::Included),
              (Rect{0, 0, std::floor(art.width + 8), std::floor(art.height + 8)}));

    // The pointer held by the test keeps the picture alive, so it can be seen to have given up its
    // imprints when the layer left the stage.
    root.removeChild(*layer);
    EXPECT_TRUE(picture->imprints().empty());
    for (int number = 1; number <= 25; ++number)
        EXPECT_TRUE(layer->pline(number).children().empty()) << "line " << number;
}

// The corner is measured without strokes and the size is rounded down, so the margin has to make
// up for both. Whether it does depends on the shape, hence the check of all 25.
TEST_F(PaylinesTest, EveryLinesPictureHoldsAllOfItsArt) {
    open();
    std::array<Rect, 25> art;
    for (int line = 1; line <= 25; ++line)
        art[line - 1] = layer->pline(line).localBounds(Strokes::Included);
    runFrames(1);
    for (int line = 1; line <= 25; ++line) {
        const DisplayObject& picture = *layer->pline(line).children().front();
        const Rect held = {picture.position().x, picture.position().y, picture.localBounds(Strokes::Included).width,
                           picture.localBounds(Strokes::Included).height};
        const Rect& drawn = art[line - 1];
        EXPECT_TRUE(held.x <= drawn.x && held.y <= drawn.y && held.right() >= drawn.right() &&
                    held.bottom() >= drawn.bottom())
            << "line " << line;
    }
}

TEST_F(PaylinesTest, FlatLinesKeepTheirArt) {
    open(/*plines3d=*/false);
    // A copy of the list of children, so that the comparison at the end is by identity and a
    // redrawn line would fail.
    const Container::Children art = layer->pline(1).children();
    runFrames(1);
    root.removeChild(*layer);
    EXPECT_EQ(layer->pline(1).children(), art);
    EXPECT_TRUE(layer->pline(1).filters().empty());
}

} // namespace
} // namespace zingaroo
