/*
 * Finds the numbered lines, markers and highlighters of the layer once and keeps plain pointers to
 * them for the accessors. On frame 1 the lines are, if wanted, replaced by filtered pictures of
 * themselves, and the highlighters are hidden. When the layer leaves the display, those pictures
 * are disposed of.
 */
#include "paylines/paylines_container_runtime.h"

#include "paylines/color_utils.h"
#include "runtime/display/bitmap.h"

namespace zingaroo {
namespace {

constexpr GlowFilter gl = {.color = 0x000000, .alpha = 1, .blur = {4, 4, 1}, .strength = 0.7};
constexpr double pictureMargin = 4;

NestedClasses markersOf(const ArtSource& source) {
    return [&source](std::string_view family) {
        return family == "paylinemarker" ? std::make_shared<paylinemarker>(source) : nullptr;
    };
}

// Names count from 1 and the array from 0, so "pline" number 1 lands at index 0; the accessors
// subtract 1 to match.
template <class Child, std::size_t Count>
void findNumbered(const Container& layer, std::string_view stem, std::array<Child*, Count>& children) {
    int number = 0;
    for (Child*& child : children)
        child = &layer.get<Child>(numbered(stem, ++number));
}

} // namespace

paylines_container_runtime::paylines_container_runtime(const ArtSource& source, const LineColors& colors, bool plines3d)
    : LibraryClip(source, "paylines_container_runtime", markersOf(source)), plineblinkers(get("plineblinkers")) {
    findNumbered(*this, "pline", lines_);
    findNumbered(*this, "box", markers_);
    findNumbered(*this, "ws", highlighters_);
    // The colours are captured by value, since the script can run after the constructor's argument
    // is gone.
    addFrameScript(1, [this, colors, plines3d] {
        stop();
        for (int line = 1; plines3d && line <= maxPaylinesValue; ++line)
            blurMC(pline(line), colors[line - 1]);
        plineblinkers.setVisible(false);
    });
}

void paylines_container_runtime::plinesoff() {
    for (Container* line : lines_)
        line->setVisible(false);
    plineblinkers.setVisible(false);
}

void paylines_container_runtime::removedFromDisplay() {
    for (Container* line : lines_)
        cleanUpMC(*line);
}

/// Gives a line its raised look: its art flattened into one picture, under a dark glow and a bevel in its own shades.
void paylines_container_runtime::blurMC(Container& line, Rgb color) {
    const BevelFilter bevel = {
        .distance = 3,
        .angleDegrees = 45,
        .highlightColor = translateColor(color, Shade::Lighter),
        .shadowColor = translateColor(color, Shade::Darker),
        .blur = {5, 2, 3},
        .strength = 0.75,
    };
    line.setFilters({gl, bevel});

    // This point becomes the picture's origin. With a corner at (6, 16), the art is drawn shifted
    // by (-6, -16) and the picture is then placed at (6, 16), so the line stays where it was.
    const Point corner = line.localBounds(Strokes::Excluded).grown(pictureMargin).topLeft();
    const Rect size = line.localBounds(Strokes::Included).grown(pictureMargin);
    const auto picture = std::make_shared<Bitmap>(static_cast<int>(size.width), static_cast<int>(size.height));
    picture->draw(line, {-corner.x, -corner.y});
    picture->setPosition(corner);
    // Only after the drawing, which needs the children as its source. The filters sit on the
    // container and so apply to the picture too.
    line.removeChildren();
    line.addChild(picture);
}

void paylines_container_runtime::cleanUpMC(Container& line) {
    if (line.children().empty())
        return;
    // A line that was left flat holds no Bitmap in front and keeps its art.
    if (auto* picture = dynamic_cast<Bitmap*>(line.children().front().get())) {
        // Disposed of before the removal, which may release the last owner and leave the pointer
        // dangling.
        picture->dispose();
        line.removeChild(*picture);
    }
}

} // namespace zingaroo
