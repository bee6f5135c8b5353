/*
 * Checks the pixels that the painter makes of a display tree, and the rasters that are gathered,
 * cached and made ahead for it. Simple tests compute the expected rectangles and colours by hand.
 * The later ones change a tree step by step and compare the painter, which repaints only what has
 * changed, with a fresh one that paints everything. The paint helper returns the painter's own
 * picture, which the next paint changes, so a picture that is to be kept must be copied.
 */
#include "platform/paint/painter.h"

#include "platform/paint/gather.h"
#include "platform/paint/text.h"

#include "runtime/display/bitmap.h"
#include "runtime/display/text_field.h"
#include "tests/harness/offscreen_qt.h"
#include "tests/runtime/fixtures.h"

#include <QPainter>

#include <span>

namespace zingaroo {
namespace {

using platform::Painter;
using testing::IsEmpty;

constexpr QSize onePixelPerUnit(800, 600);

/// The most that any channel of any pixel differs.
int difference(const QImage& one, const QImage& other) {
    int most = 0;
    if (one != other) {
        // Both images need the same number of bytes, since the length of the first bounds the walk
        // through both. The unused fourth byte of a pixel and any padding of the rows count too.
        const std::span ones(one.constBits(), one.sizeInBytes());
        const std::span others(other.constBits(), other.sizeInBytes());
        for (std::size_t i = 0; i < ones.size(); ++i)
            most = std::max(most, std::abs(ones[i] - others[i]));
    }
    return most;
}

class PainterTest : public StageTest {
protected:
    // Members are made before this body runs, so making a Painter must not need Qt to be started.
    PainterTest() { harness::startQt(); }

    const QImage& paint(QSize size = onePixelPerUnit) {
        painter.paint(size);
        return painter.picture();
    }

    // The mask drops the alpha byte, so that colours compare as plain RGB.
    Rgb pixel(int x, int y) { return paint().pixel(x, y) & 0xFFFFFF; }

    /// What is not black.
    QRect ink(QSize size = onePixelPerUnit) {
        const QImage& picture = paint(size);
        // Starts as a null rectangle and stays so if all is black, which isEmpty() then reports.
        QRect bounds;
        for (int y = 0; y < picture.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            for (int x = 0; x < size.width(); ++x) {
                if (row[x] & 0xFFFFFF)
                    bounds |= QRect(x, y, 1, 1);
            }
        }
        return bounds;
    }

    /// The picture of a field of 200 × 60 at (100, 100), alone on the stage.
    QImage showText(const std::string& text, const TextStyle& style) {
        // Whatever was on the stage goes first, so that two results differ only by the text and
        // its style.
        root.removeChildren();
        add<TextField>(root, 200, 60, style, text).setPosition({100, 100});
        return paint().copy();
    }

    Painter painter{stage};
};

TEST_F(PainterTest, TheStageIsStretchedToThePictureAndStaysSharp) {
    Container& group = add(root);
    group.setPosition({100, 100});
    group.setScale(2, 1);
    // Across, the box starts at 100 + 2 × 10 = 120 and is 60 wide; down, it starts at 100 + 20 =
    // 120 and is 40 high. At 2400 × 300 a unit is 3 pixels wide and half a pixel high, which gives
    // (360, 60, 180, 20).
    addBox(group, {10, 20, 30, 40});
    EXPECT_EQ(ink(), QRect(120, 120, 60, 40));
    EXPECT_EQ(ink({2400, 300}), QRect(360, 60, 180, 20));
    // The corner pixel is pure red, so the edge is not blurred by the stretching.
    EXPECT_EQ(painter.picture().pixel(360, 60), qRgb(255, 0, 0));
}

TEST_F(PainterTest, ScrollWindowsCutWhatMovesBehindThem) {
    // Caching as a bitmap must not change what is cut.
    for (const bool cached : {false, true}) {
        root.removeChildren();
        Container& outer = add(root);
        outer.setCacheAsBitmap(cached);
        outer.setPosition({100, 100});
        outer.setScrollWindow({0, 0, 50, 80});
        Container& inner = add(outer);
        inner.setScrollWindow({20, -50, 100, 200});
        Shape& strip = addBox(inner, {0, -30, 200, 60});
        // A window cuts but does not shift what is inside. The outer one shows x 100 to 150 and y
        // 100 to 180, the inner one starts at x 120, and the strip covers y 70 to 130. What they
        // share is 30 by 30. With its y at 70 the strip starts at 170 and is cut at 180.
        EXPECT_EQ(ink(), QRect(120, 100, 30, 30));
        strip.setY(70);
        EXPECT_EQ(ink(), QRect(120, 170, 30, 10));
    }
}

TEST_F(PainterTest, ATintIsFlatAndKeepsTheArtsTransparency) {
    Container& group = add(root);
    addBox(group, {0, 0, 10, 10}, "fill='red'");
    addBox(group, {20, 0, 10, 10}, "fill='blue' fill-opacity='0.2'");
    group.setColorTransform({0x00FF00});
    EXPECT_EQ(pixel(5, 5), 0x00FF00U);
    // The gap between the boxes stays black, because the tint colours the art and not the group's
    // rectangle.
    EXPECT_EQ(pixel(15, 5), 0x000000U);
    // An opacity of 0.2 leaves 0.2 × 255 = 51, or 0x33, of the tint over black.
    EXPECT_EQ(pixel(25, 5), 0x003300U);
    group.setColorTransform({0x123456});
    EXPECT_EQ(pixel(5, 5), 0x123456U);
    group.setColorTransform({});
    EXPECT_EQ(pixel(5, 5), 0xFF0000U);
}

TEST_F(PainterTest, AGlowLiesBeneathTheArtAndFadesOverItsBlur) {
    // The glow reaches half its blur beyond each side, 2 units across and 4 down. The box of 50
    // thus becomes 54 by 58, and twice that in the doubled picture.
    addBox(root, {100, 100, 50, 50}).setFilters({GlowFilter{.color = 0x0000FF, .blur = {4, 8, 1}, .strength = 0.5}});
    EXPECT_EQ(pixel(100, 125), 0xFF0000U);
    // Half of the two fifths and the one fifth of the blur's width that lie on the art.
    EXPECT_NEAR(pixel(99, 125), 51, 1);
    // One fifth of the blur at half strength: 0.2 × 0.5 × 255 = 25.5.
    EXPECT_NEAR(pixel(151, 125), 25.5, 1);
    EXPECT_EQ(ink(), QRect(98, 96, 54, 58));
    EXPECT_EQ(ink({1600, 1200}), QRect(196, 192, 108, 116));
}

TEST_F(PainterTest, ABevelLightsTheInsideOfTheUpperLeftEdgesAndShadesTheOthers) {
    const BevelFilter bevel = {.distance = 3, .highlightColor = 0x00FF00, .shadowColor = 0x0000FF, .strength = 0.6};
    addBox(root, {100, 100, 50, 50}).setFilters({bevel});
    // At strength 0.6 the red keeps 0.4 × 255 = 102, or 0x66, and the light adds 153, or 0x99. The
    // pixels at 148 mirror those at 101 with the shadow's blue.
    EXPECT_EQ(pixel(101, 125), 0x669900U);
    EXPECT_EQ(pixel(125, 101), 0x669900U);
    EXPECT_EQ(pixel(102, 125), 0xFF0000U);
    EXPECT_EQ(pixel(148, 125), 0x660099U);
    EXPECT_EQ(pixel(125, 148), 0x660099U);
    // Unlike a glow, a bevel adds nothing outside the art.
    EXPECT_EQ(ink(), QRect(100, 100, 50, 50));
}

TEST_F(PainterTest, FiltersLeaveNoSeamsAlongALongLine) {
    // A staircase of equal steps: wherever the filters' work is divided, each step must look like the one before.
    Container& line = add(root);
    for (int step = 0; step < 100; ++step)
        addBox(line, {50.0 + 7 * step, 50.0 + 5 * step, 12, 12});
    line.setFilters({GlowFilter{.color = 0x0000FF, .blur = {4, 4, 1}},
                     BevelFilter{.distance = 3, .highlightColor = 0x00FF00, .blur = {5, 2, 3}}});
    const QImage& picture = paint();
    // The strip is one step wide and moves along with the steps, starting 20 pixels above the
    // step's box, so equal steps give equal strips.
    const auto along = [&](int step) { return picture.copy(50 + 7 * step, 30 + 5 * step, 7, 50); };
    // The steps at both ends are left out, because they lack neighbours on one side and rightly
    // look different.
    for (int step = 6; step < 95; ++step)
        ASSERT_LE(difference(along(step), along(5)), 1) << "step " << step;
    // Half the glow's blur of 4 lies left of the first box at 50.
    EXPECT_EQ(ink().left(), 48);
}

TEST_F(PainterTest, ABitmapKeepsTheArtAsItWasWithoutTheSourcesOwnLooks) {
    // Never put on the stage: draw() takes the art from a tree that is not on display.
    Container source;
    Shape& box = addBox(source, {10, 10, 100, 20});
    addBox(source, {10, 30, 10, 10}).setVisible(false);
    source.setPosition({300, 300});
    source.setVisible(false);
    source.setFilters({GlowFilter{.color = 0xFFFFFF, .blur = {8, 8, 1}}});

    auto& bitmap = add<Bitmap>(root, 50, 50);
    bitmap.setPosition({100, 100});
    EXPECT_TRUE(ink().isEmpty());
    // The box at (10, 10) lands at (4, 5) in the bitmap and so at (104, 105) on the stage. Its
    // width of 100 is cut to the 46 that are left of the bitmap's 50. The source's own position,
    // invisibility and glow do not count, but its hidden child stays hidden.
    bitmap.draw(source, {-6, -5});
    // Moving the box after the drawing shows that the bitmap holds a picture and not a link to its
    // source.
    box.setY(0);
    EXPECT_EQ(ink(), QRect(104, 105, 46, 20));
    bitmap.dispose();
    EXPECT_TRUE(ink().isEmpty());
}

TEST_F(PainterTest, TextIsAlignedInItsBox) {
    // The field spans x 100 to 300 and y 100 to 160. A letter about 30 wide is therefore centred
    // near 115, 200 or 285, and near 130 down.
    for (const auto& [align, centre] : {std::pair{Align::Left, 115}, {Align::Centre, 200}, {Align::Right, 285}}) {
        showText("H", {.size = 40, .align = align});
        EXPECT_NEAR(ink().center().x(), centre, 2);
        EXPECT_NEAR(ink().center().y(), 130, 2);
    }
}

TEST_F(PainterTest, TextShrinksToFitAndIsCutOnlyAtItsSmallestSize) {
    const QRect box(100, 100, 200, 60);
    const TextStyle style = {.size = 40, .minimumSize = 20};
    const auto capitalHeight = [&](std::size_t letters) {
        showText(std::string(letters, 'H'), style);
        EXPECT_TRUE(box.contains(ink())) << letters << " letters";
        return ink().height();
    };
    const int full = capitalHeight(1);
    EXPECT_EQ(capitalHeight(5), full);
    // Nine letters fit at a size between 40 and 20, so the height lies strictly between the full
    // one and half of it.
    EXPECT_THAT(capitalHeight(9), testing::AllOf(testing::Lt(full - 3), testing::Gt(full / 2 + 3)));
    // Forty letters would need a size below the minimum, so they stay at 20, half the full height.
    EXPECT_NEAR(capitalHeight(40), full / 2.0, 2);

    // With nine letters the last one is still visible, so changing it changes the picture. Behind
    // forty it is cut off, and the pictures are equal.
    EXPECT_NE(showText("HHHHHHHHE", style), showText("HHHHHHHHF", style));
    const std::string tooLong(40, 'H');
    EXPECT_EQ(showText(tooLong + "E", style), showText(tooLong + "F", style));
}

TEST_F(PainterTest, WrappedTextBreaksBetweenWordsAndKeepsToItsBox) {
    const TextStyle style = {.size = 20, .wrap = true};
    // The break takes the place of the space: nothing of the space may shift either line.
    EXPECT_EQ(showText("HHHHHHHH HHHHHHHH", style), showText("HHHHHHHH\nHHHHHHHH", style));
    std::string endless;
    for (int word = 0; word < 500; ++word)
        endless += "word ";
    showText(endless, style);
    EXPECT_TRUE(QRect(100, 100, 200, 60).contains(ink()));
    EXPECT_GT(ink().height(), 30);
}

TEST_F(PainterTest, AMaskedFieldShowsNothingButItsLength) {
    auto& field = add<TextField>(root, 200, 60, TextStyle{});
    field.setMasked(true);
    const auto shown = [&](std::string_view text) {
        field.setText(text);
        return paint().copy();
    };
    // The length counts in characters, not in bytes, and neither glyphs nor their widths show
    // through the mask.
    EXPECT_EQ(shown("abc"), shown("ë€😀"));
    EXPECT_NE(shown("abc"), shown("abcd"));
}

TEST_F(PainterTest, AFieldThatGoesBackToATextItShowedLatelyShowsTheRasterItHadOfIt) {
    auto& field = add<TextField>(root, 200, 60, TextStyle{});
    platform::RasterCache cache;
    std::vector<platform::Sprite> sprites;
    const auto rasterOf = [&](std::string_view text, bool masked = false) {
        field.setText(text);
        field.setMasked(masked);
        platform::gatherSprites(root, {1, 1}, QRect(QPoint(), onePixelPerUnit), cache, sprites);
        // With this much room nothing is dropped for its size, so what goes below goes because of
        // its age.
        cache.sweep(qsizetype{1} << 30);
        return sprites.at(0).raster;
    };
    auto collect = rasterOf("Collect");
    const auto bonus = rasterOf("Bonus");
    EXPECT_NE(bonus, collect);
    // Rasters are compared by address: the very same one must return, not an equal one rendered
    // anew.
    EXPECT_EQ(rasterOf("Collect"), collect);
    EXPECT_EQ(rasterOf("Bonus"), bonus);
    // A masked text is another picture.
    const auto masked = rasterOf("Bonus", true);
    EXPECT_NE(masked, bonus);
    EXPECT_EQ(rasterOf("Bonus"), bonus);
    EXPECT_EQ(rasterOf("Bonus", true), masked);
    // A bar that goes round a few messages keeps them; what it showed longer ago is let go.
    const std::weak_ptr<const platform::Raster> former = std::exchange(collect, nullptr);
    for (const char* message : {"Good Luck!", "Click Spin", "Free Spins!", "Big Win!"})
        rasterOf(message);
    EXPECT_EQ(rasterOf("Bonus"), bonus);
    EXPECT_TRUE(former.expired());
}

TEST_F(PainterTest, ArtInAContainerThatStandsStillIsTakenAgainAndStaysInTheCache) {
    Container& still = add(root);
    const Shape& box = addBox(still, {100, 100, 20, 20});
    Shape& moving = addBox(root, {0, 0, 20, 20}, "fill='blue'");
    platform::RasterCache cache;
    platform::GatherMemo memo;
    std::vector<platform::Sprite> sprites;
    std::vector<platform::Sprite> before;
    const auto gather = [&] {
        // Gathering reads the last frame's sprites from `before`, so they must be moved there
        // before the list is filled anew.
        std::swap(sprites, before);
        platform::gatherSprites(root, {1, 1}, QRect(QPoint(), onePixelPerUnit), cache, sprites, memo, before);
        // No room for anything that this frame did not use.
        cache.sweep(0);
    };
    gather();
    const auto shown = sprites.at(0);
    for (int frame = 1; frame <= 3; ++frame) {
        moving.setPosition({10.0 * frame, 0});
        gather();
        ASSERT_EQ(sprites.size(), 2U);
        EXPECT_EQ(sprites[0], shown) << "frame " << frame;
        EXPECT_EQ(sprites[1].area, QRect(10 * frame, 0, 20, 20));
        // Sprites taken over from the last frame must still count as used in the cache, or the
        // sweep without room would have dropped this raster.
        EXPECT_TRUE(cache.holds({box.drawing().get(), {1, 1}}, 0)) << "frame " << frame;
    }
    // A change within it is found.
    still.setPosition({5, 0});
    gather();
    // The container's move by 5 takes the box from 100 to 105, so its remembered sprites may not
    // be used as they were.
    EXPECT_EQ(sprites.at(0).area, QRect(105, 100, 20, 20));
}

TEST_F(PainterTest, OnlyWhatHasChangedIsRepainted) {
    addBox(root, {0, 0, 800, 600}, "fill='gray'");
    Shape& box = addBox(root, {100, 100, 20, 20});
    auto& field = add<TextField>(root, 100, 30, TextStyle{}, "500");
    Shape& hidden = addBox(root, {300, 300, 20, 20});
    hidden.setVisible(false);
    addBox(addClip(root, 10), {400, 400, 20, 20});
    paint();
    // Nothing has changed since the paint before, so no rectangle is damaged.
    EXPECT_THAT(painter.paint(onePixelPerUnit), IsEmpty());

    // None of this shows: the clip's child is the same on every frame, the position and the number
    // are set to what they were, and the moved shape is hidden.
    runFrames(3);
    box.setPosition({100, 100});
    field.setNumber(500);
    hidden.setY(0);
    EXPECT_THAT(painter.paint(onePixelPerUnit), IsEmpty());

    // A move damages two places, the one that is left and the one that is reached.
    box.setPosition({600, 500});
    EXPECT_THAT(painter.paint(onePixelPerUnit),
                testing::UnorderedElementsAre(QRect(100, 100, 20, 20), QRect(600, 500, 20, 20)));
}

TEST_F(PainterTest, ArtNotOnShowIsRasterisedAheadAtTheScaleItWillBeShownAt) {
    Container& dialog = add(root);
    dialog.setScale(2, 3);
    dialog.setVisible(false);
    const Shape& waiting = addBox(add(dialog), {10, 10, 20, 20});
    Container& glowing = add(dialog);
    glowing.setFilters({GlowFilter{.color = 0xFFFF00, .blur = {4, 4, 1}}});
    const Shape& inGlow = addBox(glowing, {40, 40, 20, 20});
    Clip& clip = addClip(root, 2);
    Shape& onLaterFrame = addBox(clip, {100, 100, 20, 20});
    onLaterFrame.setFrames({2, 2});
    const Shape& shown = addBox(root, {200, 200, 20, 20});
    // What is hidden by taking it off is found where it was taken from, but only if that is shown.
    Container& page = add(root);
    page.setScale(2, 2);
    // Held here because hiding it through its parent takes it off the tree.
    auto aside = std::make_shared<Container>();
    const Shape& onPage = addBox(page.addChild(aside), {10, 10, 20, 20});
    page.setVisible(aside, false);
    Container& closed = add(root);
    auto asideInClosed = std::make_shared<Container>();
    const Shape& inClosed = addBox(closed.addChild(asideInClosed), {10, 10, 20, 20});
    closed.setVisible(asideInClosed, false);
    closed.setVisible(false);

    const QSizeF scale(1.5, 1.5);
    platform::RasterCache cache;
    platform::orderUnseen(stage, scale, cache);
    // Work ordered ahead has to be finished before the cache is asked, or the answers would depend
    // on timing.
    cache.finishAhead();
    const auto madeAhead = [&](const Shape& shape, QSizeF at) {
        return cache.find({shape.drawing().get(), at}, 0, platform::RasterCache::Use::Shown) != nullptr;
    };
    // Scales multiply down the tree: 1.5 × 2 = 3 across and 1.5 × 3 = 4.5 down. On the page, both
    // ways give 1.5 × 2 = 3.
    EXPECT_TRUE(madeAhead(waiting, {3, 4.5}));
    EXPECT_TRUE(madeAhead(onLaterFrame, scale));
    EXPECT_TRUE(madeAhead(onPage, {3, 3}));
    EXPECT_FALSE(madeAhead(inClosed, scale));
    // A group with filters is rasterised whole when it is shown; what is shown is rasterised as it is painted.
    EXPECT_FALSE(madeAhead(inGlow, {3, 4.5}));
    EXPECT_FALSE(madeAhead(shown, scale));
}

TEST_F(PainterTest, ArtThatTheGameForeseesIsRasterisedAheadWhileTheGameHoldsIt) {
    Container& wrapper = add(root);
    wrapper.setScale(2, 3);
    auto coming = std::make_shared<Container>();
    const Shape& game = addBox(*coming, {10, 10, 20, 20});
    Container& glowing = add(*coming);
    glowing.setFilters({GlowFilter{.color = 0xFFFF00, .blur = {4, 4, 1}}});
    const Shape& inGlow = addBox(glowing, {40, 40, 20, 20});
    auto dropped = std::make_shared<Container>();
    // Keeps the drawing alive after its shape is gone, so that its address can still be asked for
    // at the end.
    const std::shared_ptr<const Drawing> droppedDrawing = addBox(*dropped, {10, 10, 20, 20}).drawing();
    stage.foresee(coming, wrapper);
    stage.foresee(dropped, wrapper);
    // Foreseeing an object does not keep it alive; once the test lets go, its entry is gone from
    // the list.
    dropped.reset();
    ASSERT_EQ(stage.foreseen().size(), 1U);
    EXPECT_EQ(stage.foreseen().front().object, coming);

    const QSizeF scale(1.5, 1.5);
    platform::RasterCache cache;
    platform::orderForeseen(stage, scale, cache);
    cache.finishAhead();
    const auto madeAhead = [&](const Drawing* drawing, QSizeF at) {
        return cache.find({drawing, at}, 0, platform::RasterCache::Use::Shown) != nullptr;
    };
    EXPECT_TRUE(madeAhead(game.drawing().get(), {3, 4.5}));
    EXPECT_FALSE(madeAhead(inGlow.drawing().get(), {3, 4.5}));
    EXPECT_FALSE(madeAhead(droppedDrawing.get(), {3, 4.5}));
}

TEST_F(PainterTest, ATextThatTheGameForeseesIsRenderedAheadAndShownByAnyFieldThatLooksTheSame) {
    const TextStyle style{.size = 30, .outlineWidth = 2, .depth = 3};
    const std::string offer = "Get 4,500 coins for a limited time!";
    Container& wrapper = add(root);
    wrapper.setScale(2, 3);
    auto coming = std::make_shared<Container>();
    const auto& foreseen = add<TextField>(*coming, 200, 60, style, offer);
    stage.foresee(coming, wrapper);

    const QSizeF scale(1.5, 1.5);
    // The stage's 800 × 600 at the combined scale of 3 by 4.5, so that nothing falls outside the
    // window.
    const QRect window(QPoint(), QSize(2400, 2700));
    platform::RasterCache cache;
    platform::orderForeseen(stage, scale, cache);
    cache.finishAhead();
    EXPECT_TRUE(cache.holds({&foreseen, {3, 4.5}}, platform::pictureOf(foreseen)));
    std::vector<platform::Sprite> sprites;
    const auto rasterOf = [&](const DisplayObject& shown, QSizeF at) {
        platform::gatherSprites(shown, at, window, cache, sprites);
        return sprites.at(0).raster;
    };
    // Gathered straight from the object that is not on the stage, hence at the full scale. The
    // loop below gathers from the root at 1.5 and lets the wrapper supply the rest.
    const auto madeAhead = rasterOf(*coming, {3, 4.5});

    TextStyle larger = style;
    larger.size = 31;
    const struct {
        TextField field;
        bool alike;
    } cases[] = {
        {{200, 60, style, offer}, true},
        {{200, 60, style, "Get 3,000 coins for a limited time!"}, false},
        {{201, 60, style, offer}, false},
        {{200, 60, larger, offer}, false},
    };
    for (const auto& [field, alike] : cases) {
        // Another field is made from the measures, style and text of the row. If it takes the
        // raster made ahead, the match rests on the looks and not on the object.
        auto& shown = add<TextField>(wrapper, field.localBounds(Strokes::Included).width,
                                     field.localBounds(Strokes::Included).height, field.style(), field.text());
        EXPECT_EQ(rasterOf(root, scale) == madeAhead, alike) << field.text() << " " << field.style().size;
        // The next row's field has to be the first sprite again.
        wrapper.removeChild(shown);
    }
}

TEST_F(PainterTest, TheFloorMergedBesideTheFramesIsTakenUpOnlyWhileItsPartsAreAsTheyWere) {
    addBox(root, {0, 0, 800, 600}, "fill='gray'");
    Shape& frame = addBox(root, {100, 100, 500, 400}, "fill='blue' fill-opacity='0.5'");
    Shape& symbol = addBox(root, {200, 200, 20, 20});
    // Each step moves the symbol over the floor, twice. The floor's parts change in some, one of them right after a
    // step that began to merge them.
    const std::function<void()> changes[] = {
        [] {}, [] {}, [&frame] { frame.setAlpha(0.5); }, [&frame] { frame.setAlpha(0.8); }, [] {}, [] {},
    };
    for (std::size_t step = 0; step < std::size(changes); ++step) {
        changes[step]();
        symbol.setPosition({200 + 10.0 * static_cast<double>(step), symbol.position().y});
        paint();
        // What was being merged is taken up now, if it still stands for the floor.
        painter.finishAhead();
        // The second move, in the other direction down, paints over the floor when the merging is
        // finished. The y alternates from one paint to the next.
        symbol.setY(symbol.position().y == 200 ? 210 : 200);
        paint();
        // A new painter has merged nothing, so its picture shows what is right. Even a difference
        // of one in a channel fails.
        Painter fresh(stage);
        fresh.paint(onePixelPerUnit);
        ASSERT_EQ(difference(painter.picture(), fresh.picture()), 0) << "step " << step;
    }
}

/// Builds and changes a display tree by chance, in every way that shows.
class Meddler {
public:
    // A fixed seed makes each run repeat the same changes, so a failure at a given frame can be
    // reproduced.
    Meddler(Stage& stage, std::uint64_t seed) : stage_(stage), random_(seed) {
        for (int i = 0; i < 30; ++i)
            addObject();
    }

    void changeSomething(bool poses) {
        std::vector<DisplayObject*> objects;
        gather(stage_.root(), objects);
        // The tree is never empty here: it starts with thirty objects, and each removal is
        // followed by two additions.
        DisplayObject& object = *objects[below(std::ssize(objects))];
        // Two of the fourteen numbers have no case of their own and change the content.
        switch (below(14)) {
        case 0: object.setPosition(somewhere()); break;
        case 1: object.setY(object.position().y + random_.next() * 4); break;
        case 2: object.setScale(0.5 + random_.next(), 0.5 + random_.next()); break;
        case 3: object.setVisible(below(3) > 0); break;
        // Gives 0, 0.5 or 1. Three of the five draws end at 1, so most objects stay opaque.
        case 4: object.setAlpha(std::min(below(5) / 2.0, 1.0)); break;
        case 5: below(2) ? object.bringToFront() : object.sendToBack(); break;
        // The range starts at 1 or 2 and ends at 2 or 3, which suits clips of three frames.
        case 6: object.setFrames({1 + below(2), 2 + below(2)}); break;
        case 7:
            object.setScrollWindow({below(40) - 20.0, below(40) - 20.0, 50.5 + below(400), 50.5 + below(400)});
            break;
        case 8: changeEffects(object); break;
        // Without poses, or on every other draw with them, the object goes back to no pose.
        // Otherwise it is zoomed and turned by a multiple of 20 degrees, up to 140.
        case 9: object.setPose(poses && below(2) ? Pose{0.5 + random_.next(), 1, below(8) * 20.0} : Pose{}); break;
        case 10:
            // The object may be destroyed by this and must not be used after it.
            object.parent()->removeChild(object);
            addObject();
            addObject();
            break;
        case 11:
            // A container must not be put inside its own subtree, as that would close a ring of
            // owners.
            if (Container& home = someContainer(); !holds(object, home))
                home.addChild(object.shared_from_this());
            break;
        default: changeContent(object);
        }
    }

private:
    // The range includes both ends, so the results run from 0 to count - 1, and count must be at
    // least 1.
    int below(std::ptrdiff_t count) { return random_.randomRange(0, static_cast<int>(count) - 1); }
    // Starts 50 units before the stage's edges, so that some objects are cut by them.
    Point somewhere() { return {random_.next() * 400 - 50, random_.next() * 300 - 50}; }

    static bool holds(const DisplayObject& object, const Container& other) {
        const auto* container = dynamic_cast<const Container*>(&object);
        return container && container->contains(other);
    }

    static void gather(const Container& container, std::vector<DisplayObject*>& objects) {
        for (const auto& child : container.children()) {
            objects.push_back(child.get());
            if (const auto* inner = dynamic_cast<const Container*>(child.get()))
                gather(*inner, objects);
        }
    }

    Container& someContainer() {
        // The root is listed twice to be chosen more often. It also keeps the list from being
        // empty before there is any clip.
        std::vector<DisplayObject*> objects = {&stage_.root(), &stage_.root()};
        gather(stage_.root(), objects);
        std::erase_if(objects, [](DisplayObject* object) { return !dynamic_cast<Container*>(object); });
        return static_cast<Container&>(*objects[below(std::ssize(objects))]);
    }

    void addObject() {
        std::shared_ptr<DisplayObject> object;
        switch (below(6)) {
        case 0: object = std::make_shared<Clip>(stage_); break;
        case 1: object = std::make_shared<TextField>(200, 60, TextStyle{.size = 40, .outlineWidth = 2}); break;
        case 2: object = std::make_shared<Bitmap>(150, 150); break;
        // Three of the six numbers make a shape. The drawing is only a start, since changeContent
        // picks one right after.
        default: object = std::make_shared<Shape>(drawings_[0]);
        }
        changeContent(*object);
        someContainer().addChild(object).setPosition(somewhere());
    }

    void changeContent(DisplayObject& object) {
        const auto& drawing = drawings_[below(std::ssize(drawings_))];
        if (auto* shape = dynamic_cast<Shape*>(&object)) {
            shape->setDrawing(drawing);
        } else if (auto* field = dynamic_cast<TextField*>(&object)) {
            field->setNumber(below(100'000));
        } else if (auto* bitmap = dynamic_cast<Bitmap*>(&object)) {
            // The shape lives only for this call, which is enough because the bitmap keeps the
            // picture. One draw in four empties the bitmap instead.
            below(4) ? bitmap->draw(Shape(drawing), {1.0 * below(100), 1.0 * below(100)}) : bitmap->dispose();
        } else if (auto* clip = dynamic_cast<Clip*>(&object)) {
            clip->setTotalFrames(3);
            clip->gotoAndPlay(1 + below(3));
        }
    }

    void changeEffects(DisplayObject& object) {
        switch (below(4)) {
        case 0: object.setColorTransform({below(2) ? std::optional<Rgb>(below(0xFFFFFF)) : std::nullopt}); break;
        case 1: object.setCacheAsBitmap(!object.cacheAsBitmap()); break;
        // The width of the blur is a multiple of 4 from 0 to 16, so glows without any spread
        // across occur too.
        case 2: object.setFilters({GlowFilter{.color = 0xFFFF00, .blur = {4.0 * below(5), 8, 1}}}); break;
        default: object.setFilters({});
        }
    }

    Stage& stage_;
    SeededRandom random_;
    std::array<std::shared_ptr<const Drawing>, 4> drawings_ = {
        drawingOf({0, 0, 400, 300}, "<rect width='400' height='300' fill='navy'/>"),
        drawingOf({0, 0, 100, 100}, "<rect width='100' height='100' fill='green'/>"),
        drawingOf({-60, -60, 120, 120}, "<circle r='55' fill='red' fill-opacity='0.6'/>"),
        drawingOf({0, 0, 300, 200}, "<path d='M5 5L295 195' stroke='cyan' stroke-width='8'/>"),
    };
};

TEST_F(PainterTest, AfterAnyChangesThePictureIsAFreshPaintersAndTheDamageCoversThem) {
    // A unit is 0.55 pixels wide and 0.45 high, so edges mostly fall between pixels and both
    // directions scale differently.
    constexpr QSize size(440, 270);
    for (const bool poses : {false, true}) {
        root.removeChildren();
        Meddler meddler(stage, poses ? 2 : 1);
        // Stands for what a window shows. From here on only the damaged rectangles are copied to
        // it, so a changed pixel outside them makes it differ from the picture.
        QImage window = paint(size).copy();
        for (int frame = 0; frame < 300; ++frame) {
            // One to four changes fall between two paints, so that their damage has to be
            // combined.
            for (int change = 0; change <= frame % 4; ++change)
                meddler.changeSomething(poses);
            if (frame % 5 == 0)
                runFrames(1);

            const std::vector<QRect> damage = painter.paint(size);
            for (const QRect& rect : damage)
                QPainter(&window).drawImage(rect, painter.picture(), rect);
            ASSERT_EQ(difference(window, painter.picture()), 0) << "frame " << frame;

            Painter fresh(stage);
            fresh.paint(size);
            ASSERT_EQ(difference(painter.picture(), fresh.picture()), 0) << "frame " << frame << ", poses " << poses;
        }
    }
}

TEST_F(PainterTest, AChangeTooLargeForOneThreadIsPaintedAsAnyOther) {
    // Painted anew, the picture is shared out among threads; its small changes are painted on one.
    constexpr QSize size(2800, 1500);
    Meddler meddler(stage, 3);
    paint(size);
    for (int frame = 0; frame < 8; ++frame) {
        meddler.changeSomething(frame % 2 == 0);
        paint(size);
        // The new painter covers all 4.2 million pixels at once, while the other has only one
        // change to paint.
        Painter fresh(stage);
        fresh.paint(size);
        ASSERT_EQ(difference(painter.picture(), fresh.picture()), 0) << "frame " << frame;
    }
}

TEST_F(PainterTest, APictureKeptElsewhereTakesTheSameChanges) {
    constexpr QSize size(440, 270);
    // Rows of a window's pixels may be longer than the picture is wide.
    constexpr qsizetype rowBytes = (size.width() + 13) * 4;
    std::vector<uchar> pixels(static_cast<std::size_t>(rowBytes * size.height()), 0x5A);
    // The image only wraps the vector's memory, which must outlive it and must not be reallocated.
    // The filling is not black, so a pixel that is never painted shows up.
    QImage elsewhere(pixels.data(), size.width(), size.height(), rowBytes, QImage::Format_RGB32);
    Painter keeper(stage);
    Meddler meddler(stage, 2);
    for (int frame = 0; frame < 120; ++frame) {
        meddler.changeSomething(frame % 2 == 0);
        if (frame % 5 == 0)
            runFrames(1);
        // Now and then the pixels are lost, and all of them are painted again.
        const bool anew = frame % 17 == 0;
        if (anew)
            elsewhere.fill(Qt::magenta);
        // Finding comes first, as painting uses what it found. The keeper has to remember the last
        // state by itself, since it paints into memory that it does not own.
        keeper.findChanges(size, anew);
        keeper.paintChanges(elsewhere);
        // The copy has rows without the 13 spare pixels, so that both images have the same number
        // of bytes.
        ASSERT_EQ(difference(elsewhere.copy(), paint(size)), 0) << "frame " << frame;
    }
}

} // namespace
} // namespace zingaroo
