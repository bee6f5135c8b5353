/*
 * Draws the two stores inside the same dialog frame. The coin store is a grid of cards, whose
 * price texts belong to the store and not to the cards. The boost store draws its tabs first and
 * then four packs for each of them, the packs of different tabs lying on top of one another in the
 * same places. Tabs and packs share caption clips that hold a view for every multiplier and are
 * set to the frame of their own boost.
 */
#include "art/machine/stores.h"

#include "art/kit/kit.h"
#include "art/machine/layout.h"

#include <array>

namespace zingaroo::art {
namespace {

constexpr Rect storeFrame{60, 112, 680, 318};

TextStyle priceStyle(const Studio& studio, double size) {
    return captionStyle(studio.theme, ButtonKind::Primary, size);
}

/// Where the caption of a button at `rect` lies.
constexpr Rect captionOn(const Rect& rect) {
    // Trims 8 from both sides and lifts the text by 2.
    return moved(inset(rect, 8, 0), 0, -2);
}

// The coin store.

constexpr std::array coinAmounts{"1,500", "6,000", "20,000", "35,000", "80,000", "250,000"};

void addCoinPack(const Studio& studio, Clip& store, int pack) {
    constexpr Rect shelves{78, 150, 644, 264};
    constexpr Rect picture{4, 14, 105, 98};
    constexpr Rect price{112, 72, 92, 44};
    // Packs count from 1 and cells from 0. The rectangles above are measured from the card's
    // corner, not from the store's.
    const Rect place = cellOf(shelves, pack - 1, 3, 2, 8);

    Container& face = faceOf(addCard(studio, store, numbered("buy", pack), place));
    addSpotlight(studio, face, inset(picture, 0, -10));
    addIllustration(studio, face, numbered("coins", pack), picture);
    addText(face, {price.x - 2, 14, price.width + 4, 34}, amountStyle(26),
            coinAmounts.at(static_cast<std::size_t>(pack - 1)));
    addText(face, {price.x, 47, price.width, 18}, labelStyle(studio.theme), "COINS");
    addButton(studio, face, {}, price, {.kind = ButtonKind::Primary, .radius = 14});
    // This field belongs to the store, so the price box is shifted by the card's place: with the
    // card at 78, 150 it goes from 112, 72 to 190, 222. It lies over the button and takes no
    // touches itself.
    addField(store, numbered("price", pack), captionOn(moved(price, place.x, place.y)), priceStyle(studio, 20), "BUY")
        .setTouchable(false);
}

// The boost store.

constexpr std::array tabOrder{2, 3, 4, 5, fastBoost};
constexpr std::array packSizes{10, 50, 100, 200};

Rect tabOf(int boost) {
    // The boost must be one of `tabOrder`; any other value would give index 5, a column past the
    // last tab.
    const auto index = static_cast<int>(std::ranges::find(tabOrder, boost) - tabOrder.begin());
    return columnOf({82, 149, 636, 46}, index, static_cast<int>(tabOrder.size()), 9);
}

/// A caption has a frame for each multiplier, or frame 2 for fast spins; `draw` fills the one of a boost.
template <class Draw>
void addCaption(const Studio& studio, Container& parent, std::string name, int boost, Draw draw) {
    const bool fast = boost == fastBoost;
    Clip& caption = addClip(studio, parent, std::move(name), fast ? 2 : 5);
    caption.setTouchable(false);
    for (int frame = 2; frame <= caption.totalFrames(); ++frame) {
        Container& view = addGroup(caption);
        view.setFrames({frame, frame});
        // For fast spins the frame number 2 would read as the multiplier 2, so the boost itself is
        // passed instead.
        draw(view, fast ? fastBoost : frame);
    }
    // Frame 1 has no view, so the caption must be moved on to show anything: boost 3 goes to frame
    // 3 of 5.
    caption.gotoAndStop(fast ? 2 : boost);
}

void addTab(const Studio& studio, Clip& store, int boost) {
    // The caption adds "txt" to the tab's name, giving `boost3xbtntxt` or `fastbtntxt`.
    const std::string name = boost == fastBoost ? "fastbtn" : numbered("boost", boost, "xbtn");
    const Rect tab = tabOf(boost);
    addButton(studio, store, name, tab, {.radius = 14});
    addCaption(studio, store, name + "txt", boost, [&](Container& view, int shown) {
        addBoostIcon(studio, view, shown, {tab.x + 6, tab.y + 2, 40, 40});
        addText(view, {tab.x + 46, tab.y, tab.width - 54, 42}, captionStyle(studio.theme, ButtonKind::Ordinary, 17),
                shown == fastBoost ? "FAST" : "BOOST");
    });
}

/// One more token for each larger pack, in a fan.
void addTokens(const Studio& studio, Container& face, int boost, int count, Point centre) {
    constexpr double pitch = 19;
    addSpotlight(studio, face, centred(centre, 146, 100), brighter(boostColor(boost), 1.4));
    for (int token = 0; token < count; ++token) {
        // Centres the fan for any count: one token has offset 0, four have -1.5, -0.5, 0.5 and
        // 1.5. Later tokens lie over earlier ones, 19 further right and 4 lower.
        const double offset = token - (count - 1) / 2.0;
        addBoostIcon(studio, face, boost, centred({centre.x + offset * pitch, centre.y + offset * 4}, 76, 76));
    }
}

void addBoostPack(const Studio& studio, Clip& store, int boost, int column) {
    const bool fast = boost == fastBoost;
    const int size = packSizes.at(static_cast<std::size_t>(column));
    const Rect place = columnOf({80, 208, 640, 206}, column, static_cast<int>(packSizes.size()), 8);
    const Rect price{9, 152, place.width - 18, 46};
    // For size 50 this gives `fast50boost`, or `boost3x50` for the multiplier 3.
    const std::string name = fast ? numbered("fast", size, "boost") : numbered(numbered("boost", boost, "x"), size);

    Clip& pack = addClip(studio, store, name, 1, place.topLeft());
    // The touch area is the pack's place alone, although a first pack also bears the mark on its
    // tab, at y 149 - 208 = -59 in the pack's own coordinates.
    pack.setHitArea(sizeOf(place));
    // Nothing tells the store which tab is chosen, so the first pack of each carries the mark.
    if (column == 0)
        addTabMark(studio, pack, seenFrom(place.topLeft(), tabOf(boost)));
    Container& face = faceOf(addCard(studio, pack, {}, sizeOf(place)));
    addTokens(studio, face, boost, column + 1, {place.width / 2, 52});
    addText(face, {0, 92, place.width, 36}, amountStyle(34), std::to_string(size));
    addCaption(studio, pack, fast ? "txt2" : "txt", boost, [&](Container& view, int shown) {
        addText(view, {4, 129, place.width - 8, 20}, labelStyle(studio.theme),
                shown == fastBoost ? "FAST SPINS" : numbered("SPINS AT ", shown, "X WINS"));
    });
    // Button and price text take no touches, which leaves them to the pack as a whole.
    addButton(studio, pack, "buybtn", price, {.kind = ButtonKind::Primary, .radius = 14}).setTouchable(false);
    addField(pack, "onlytxt", captionOn(price), priceStyle(studio, 19), "BUY").setTouchable(false);
}

} // namespace

void drawCoinStore(const Studio& studio, Clip& clip) {
    addDialogFrame(studio, clip, storeFrame, "Coin Store");
    for (int pack = 1; pack <= std::ssize(coinAmounts); ++pack)
        addCoinPack(studio, clip, pack);
    addCloseButton(studio, clip, "closebtn", storeFrame);
}

void drawBoostStore(const Studio& studio, Clip& clip) {
    addDialogFrame(studio, clip, storeFrame, "Boost Store");
    for (const int boost : tabOrder)
        addTab(studio, clip, boost);
    // The packs must follow the tabs, or a tab would cover the mark that its first pack lays on
    // it.
    for (const int boost : tabOrder) {
        for (int column = 0; column < std::ssize(packSizes); ++column)
            addBoostPack(studio, clip, boost, column);
    }
    addCloseButton(studio, clip, "closebtn", storeFrame);
}

} // namespace zingaroo::art
