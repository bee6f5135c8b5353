#include "art/machine/paylines.h"

#include "art/kit/kit.h"
#include "art/machine/layout.h"
#include "art/machine/payline_table.h"

namespace zingaroo::art {
namespace {

constexpr double lineWidth = 5.6;
constexpr double edgeWidth = 1.2;
constexpr double gleamWidth = 1.7;
constexpr double endDotRadius = 6;

/// The game flattens each line into a picture that reaches this far beyond the bounds of its paths, the end dots
/// included; so the strokes may reach no further.
constexpr double flatteningMargin = 4;
constexpr double strokeReach = lineWidth / 2 + edgeWidth;
static_assert(strokeReach <= flatteningMargin);

/// How far below the middle of its rows each line runs. No two that share a stretch lie within 8 of each other,
/// so at most their edges meet.
constexpr std::array<double, paylineArt.size()> lanes{0,   0,  0,  -8,  -8, 18,  -32, -16, -16, 34, 8, -24, 16,
                                                      -34, 26, 26, -24, 16, -32, 24,  8,   -16, -8, 8, -24};

/// The lines whose markers stand on one side of the reels, from the top, each beside the row where its line ends.
using MarkerColumn = std::array<int, 13>;
constexpr MarkerColumn leftMarkers{14, 8, 2, 18, 7, 22, 1, 11, 16, 19, 9, 3, 13};
constexpr MarkerColumn rightMarkers{12, 4, 24, 20, 17, 23, 1, 6, 10, 25, 5, 21, 15};
constexpr int secondMarkerOfLineOne = 26;

constexpr int litFrame = 2;
constexpr Rect markerArea = centred({}, 28, 24);

std::optional<Point> markerOf(int line, bool left) {
    const MarkerColumn& column = left ? leftMarkers : rightMarkers;
    const auto place = std::ranges::find(column, line);
    if (place == column.end())
        return std::nullopt;
    const double pitch = reelField.height / static_cast<double>(column.size());
    return Point{left ? -15 : reelField.right() + 15, (static_cast<double>(place - column.begin()) + 0.5) * pitch};
}

/// From its marker, or from a little before the first symbol, through its five cells, and out in the same way.
std::vector<Point> courseOf(int line) {
    const auto index = static_cast<std::size_t>(line - 1);
    std::vector<Point> course;
    for (const char row : paylineArt.at(index).pattern) {
        course.push_back({symbolCell.centre().x + static_cast<double>(course.size()) * reelPitch,
                          symbolCell.centre().y + (row - 'a') * rowPitch + lanes.at(index)});
    }
    for (const bool left : {true, false}) {
        const auto extend = [&](Point point) { course.insert(left ? course.begin() : course.end(), point); };
        const double outward = left ? -1 : 1;
        const Point end = left ? course.front() : course.back();
        extend({end.x + outward * 36, end.y});
        if (const auto marker = markerOf(line, left)) {
            extend({marker->x - outward * 19, marker->y});
            extend(*marker);
        }
    }
    return course;
}

std::shared_ptr<const Drawing> lineDrawing(const Studio& studio, int line) {
    const std::vector<Point> course = courseOf(line);
    const Rgb color = paylineArt.at(static_cast<std::size_t>(line - 1)).color;
    std::string data;
    // The bounds of the paths, the filled end dots whole, and as far again as the strokes reach beyond them.
    Rect bounds;
    for (const Point point : course) {
        data += (data.empty() ? "M" : "L") + svgValue(point);
        bounds = bounds.united(Rect{point.x, point.y}.grown(strokeReach));
    }
    for (const Point end : {course.front(), course.back()})
        bounds = bounds.united(Rect{end.x, end.y}.grown(endDotRadius + strokeReach));
    // Either the line or its edge stands out against any reel.
    const Rgb edge = isDark(color) ? white : darker(color, 0.75);
    Canvas canvas(bounds);
    for (const auto& [paint, margin] : {std::pair{edge, 0.0}, {color, edgeWidth}}) {
        canvas.stroke(data, paint, lineWidth + 2 * (edgeWidth - margin))
            .circle(course.front(), endDotRadius - margin, paint)
            .circle(course.back(), endDotRadius - margin, paint);
    }
    // The game's bevel shades both edges and spares the middle, so a dark line needs a gleam there too.
    if (isDark(color))
        canvas.stroke(data, {white, 0.7}, gleamWidth);
    return drawingOf(studio, canvas, strokeReach);
}

/// The game tints it solid, so all its shape is in its transparency.
void addRowHighlighter(const Studio& studio, Container& group, int reel) {
    const Rect edge = symbolCell.grown(-3);
    Canvas canvas(symbolCell.grown(5));
    for (const double width : {16.0, 13.0, 10.0, 7.5})
        canvas.boxOutline(edge, 12, {white, 0.16}, width);
    canvas.boxOutline(edge, 12, white, 4.5);

    Clip& highlighter = addClip(studio, group, numbered("ws", reel), 1 + rowCount, {(reel - 1) * reelPitch, 0});
    highlighter.setLabel("z", 1);
    for (int row = 0; row < rowCount; ++row) {
        highlighter.setLabel(std::string(1, static_cast<char>('a' + row)), row + 2);
        addShape(studio, highlighter, canvas, {0, row * rowPitch}).setFrames({row + 2, row + 2});
    }
}

} // namespace

void drawPaylineLayer(const Studio& studio, Clip& clip) {
    clip.setTouchable(false);
    Clip& highlighters = addClip(studio, clip, "plineblinkers");
    for (int reel = 1; reel <= reelCount; ++reel)
        addRowHighlighter(studio, highlighters, reel);
    for (int line = 1; line <= std::ssize(paylineArt); ++line)
        addClip(studio, clip, numbered("pline", line)).addChild(std::make_shared<Shape>(lineDrawing(studio, line)));
    for (const bool left : {true, false}) {
        for (const int line : left ? leftMarkers : rightMarkers) {
            const int number = line == 1 && !left ? secondMarkerOfLineOne : line;
            addInstance(studio, clip, "paylinemarker", numbered("box", number), *markerOf(line, left))
                .get<TextField>("txtbox1")
                .setNumber(line);
        }
    }
}

void drawPaylineMarker(const Studio& studio, Clip& clip) {
    const Rect socket = markerArea.grown(-1);
    Canvas base(markerArea);
    base.box(socket, 8, inkOf(studio.theme)).boxOutline(socket, 8, {studio.theme.trim, 0.45}, 1);
    // The game tints the lamp solid, halo and all, so its white rim is a drawing of its own.
    Canvas lamp(markerArea.grown(6));
    lamp.softBox(markerArea, 9, 5, gold, 0.85).box(markerArea, 9, gold);
    Canvas glass(markerArea.grown(1));
    glass.box(markerArea, 9, Paint::down({{0, white, 0.4}, {0.45, white, 0.05}, {1, white, 0.12}}))
        .boxOutline(markerArea.grown(-0.4), 8.6, white, 1.8);

    addShape(studio, addClip(studio, clip, "markerrr1"), base);
    addShape(studio, addClip(studio, clip, "markerrr2"), lamp);
    addShape(studio, clip, glass).setFrames({litFrame, litFrame});
    TextField& number = addField(clip, "txtbox1", markerArea, {.weight = 900, .size = 15, .outlineWidth = 1.3}, "1");
    clip.setMotion([&number](int frame) { number.setAlpha(frame == litFrame ? 1 : 0.65); });
    clip.setTotalFrames(litFrame);
    clip.stop();
}

} // namespace zingaroo::art
