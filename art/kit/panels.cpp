/*
 * Paints the surfaces that screens are built from: panels, wells, tiles, plaques, ribbons and
 * dialog frames. The rectangular ones paint a canvas whose rectangle starts at 0, 0, layer over
 * layer from the bottom up, and leave the placing to `addSurface`. The ribbon is painted around
 * its own middle instead and places itself. A dialog frame paints nothing itself: it stacks a
 * panel, a ribbon and a title field in one group.
 */
#include "art/kit/panels.h"

#include "art/kit/type.h"

namespace zingaroo::art {
namespace {

/// Art is drawn at the origin and then placed, so that parts of one size share a drawing.
Shape& addSurface(const Studio& studio, Container& parent, const Canvas& canvas, const Rect& rect) {
    Shape& shape = addShape(studio, parent, canvas, rect.topLeft());
    // The canvas has a margin for a shadow or an outline, which the hit area leaves out.
    shape.setHitArea(sizeOf(rect));
    return shape;
}

void drawRim(Canvas& canvas, const Theme& theme, const Rect& rect, double radius, double width) {
    canvas.box(rect, radius, inkOf(theme))
        .box(rect.grown(-1), radius - 1, Paint::metal(theme.trim))
        .box(rect.grown(-width), radius - width, inkOf(theme));
}

void drawHollow(Canvas& canvas, const Theme& theme, const Rect& rect, double radius) {
    // The shade at the top is 12 deep but never passes the middle: a height of 40 puts the stop at
    // 0.3, while a height of 20 would give 0.6 and is held at 0.5.
    const double shade = std::min(0.5, 12 / rect.height);
    canvas.box(rect, radius,
               Paint::down({{0, darker(theme.panel, 0.85)}, {shade, inkOf(theme)}, {1, darker(theme.panel, 0.25)}}));
}

/// A lattice of faint diamonds that keeps a large panel from looking bare.
void drawQuilting(Canvas& canvas, const Rect& rect) {
    constexpr double pitch = 26;
    const int columns = static_cast<int>(rect.width / pitch);
    const int rows = static_cast<int>(rect.height / pitch);
    // Only whole diamonds are drawn and the rest is split between both sides: a width of 100 holds
    // 3 columns, 78 wide, with 11 left over on either side.
    const Rect field = centred(rect.centre(), columns * pitch, rows * pitch);
    std::string data;
    for (int row = 0; row < rows; ++row) {
        // Each diamond starts at its top corner. The 13s in the path are half of `pitch` and must
        // change with it, or neighbours no longer touch.
        for (int column = 0; column < columns; ++column)
            data += svgFormat("M{} {}l13 13-13 13-13-13Z", field.x + (column + 0.5) * pitch, field.y + row * pitch);
    }
    // A face lower than two rows, 52 in all, stays plain.
    if (rows > 1)
        canvas.path(data, Paint::radial({{0, white, 0.055}, {0.8, white, 0.03}, {1, white, 0.012}}));
}

} // namespace

Shape& addPanel(const Studio& studio, Container& parent, const Rect& rect, double radius, double shadow) {
    const Theme& theme = studio.theme;
    const Rect whole = sizeOf(rect);
    const double rim = rect.height > 150 ? 6 : 4.5;
    const Rect face = whole.grown(-rim - 1);
    const double corner = radius - rim - 1;
    // The shadow is lowered by 0.3 of its width, so it reaches 1.3 widths below the panel. For a
    // shadow of 26 the margin is 34.8.
    Canvas canvas(whole.grown(shadow * 1.3 + 1));
    canvas.softBox(moved(whole, 0, shadow * 0.3), radius, shadow, black, 0.7);
    drawRim(canvas, theme, whole, radius, rim);
    canvas.box(face, corner, Paint::down({{0, theme.panelLight}, {0.7, theme.panel}, {1, darker(theme.panel, 0.1)}}));
    drawQuilting(canvas, face.grown(-3));
    canvas.boxOutline(face.grown(-0.7), corner - 0.7,
                      Paint::down({{0, white, 0.45}, {0.25, white, 0.08}, {1, white, 0.14}}), 1.2);
    return addSurface(studio, parent, canvas, rect);
}

Shape& addWell(const Studio& studio, Container& parent, const Rect& rect, double radius) {
    const Rect whole = sizeOf(rect);
    const Rgb trim = studio.theme.trim;
    Canvas canvas(whole.grown(1));
    drawHollow(canvas, studio.theme, whole, radius);
    canvas.boxOutline(whole, radius, Paint::down({{0, trim, 0.2}, {1, trim, 0.65}}), 1.2);
    return addSurface(studio, parent, canvas, rect);
}

Shape& addTile(const Studio& studio, Container& parent, const Rect& rect, double radius) {
    const Theme& theme = studio.theme;
    const Rect whole = sizeOf(rect);
    // Room for the shadow, which is 3 wide and 1.5 lower than the tile.
    Canvas canvas(whole.grown(5));
    canvas.softBox(moved(whole, 0, 1.5), radius, 3, black, 0.5)
        .box(whole, radius, Paint::down({{0, theme.panelLight}, {1, mixed(theme.panelLight, theme.panel, 0.65)}}))
        .boxOutline(whole.grown(-0.7), radius - 0.7, Paint::down({{0, theme.trim, 0.85}, {1, theme.trim, 0.3}}), 1.4);
    return addSurface(studio, parent, canvas, rect);
}

Shape& addPlaque(const Studio& studio, Container& parent, const Rect& rect, double radius) {
    const Rect whole = sizeOf(rect);
    Canvas canvas(whole.grown(5));
    canvas.softBox(moved(whole, 0, 1.5), radius, 3, black, 0.55);
    drawRim(canvas, studio.theme, whole, radius, 3.2);
    // The rim is 3.2 wide and the hollow starts 4 in, so 0.8 of the rim's dark filling stays
    // visible between them.
    drawHollow(canvas, studio.theme, whole.grown(-4), radius - 4);
    return addSurface(studio, parent, canvas, rect);
}

// Here x is 0 in the middle of the band and y is 0 at its top. For a band of 300 by 50, `half` is
// 150, the tails hang 10 lower, run from 130 out to 180, and are notched back to 166.
Shape& addRibbon(const Studio& studio, Container& parent, const Rect& rect, Rgb color) {
    const double half = rect.width / 2;
    const double height = rect.height;
    const double drop = height * 0.2;
    const double tip = half + height * 0.6;
    const double fold = half - height * 0.4;
    const Rgb edge = darker(color, 0.7);
    const Rect band{-half, 0, rect.width, height};
    Canvas canvas({-tip - 3, -4, 2 * tip + 6, height + drop + 10});
    // The sign mirrors each x, so one path serves both ends. The tails come before the band, which
    // hides their inner ends. The second path is the dark triangle of the fold, from the band's
    // lower edge down to the tail's inner corner.
    for (const double side : {-1.0, 1.0}) {
        canvas
            .edgedPath(svgFormat("M{} {}H{}L{} {}L{} {}H{}Z", side * fold, drop, side * tip, side * (tip - drop * 1.4),
                                 drop + height / 2, side * tip, drop + height, side * fold),
                       Paint::down({{0, color}, {1, darker(color, 0.45)}}), edge, 1.2)
            .path(svgFormat("M{} {}H{}v{}Z", side * half, height - 1, side * fold, drop + 1), edge);
    }
    canvas.softBox(moved(inset(band, 3, 1), 0, 2), 4, 4, black, 0.5)
        .box(band.grown(1), height * 0.14 + 1, edge)
        .box(band, height * 0.14, Paint::down({{0, brighter(color, 1.35)}, {0.5, color}, {1, darker(color, 0.3)}}))
        .box({-half + 1, 1, rect.width - 2, height * 0.45}, height * 0.12,
             Paint::down({{0, white, 0.32}, {1, white, 0.06}}));
    // Taking the thickness of 1.4 off the lower line puts both at the same distance from their
    // edges: at a height of 50 they fill 3.5 to 4.9 and 45.1 to 46.5.
    for (const double y : {height * 0.07, height * 0.93 - 1.4})
        canvas.box({-half + 2, y, rect.width - 4, 1.4}, 0,
                   Paint::across({{0, gold, 0.5}, {0.5, paleGold}, {1, gold, 0.5}}));
    // The origin is the middle of the top edge, so `addSurface`, which places by the top left
    // corner, does not fit here. The hit area is the band without its tails.
    Shape& shape = addShape(studio, parent, canvas, {rect.centre().x, rect.y});
    shape.setHitArea(band);
    return shape;
}

Container& addDialogFrame(const Studio& studio, Container& parent, const Rect& rect, std::string title,
                          std::string titleName) {
    Container& frame = addGroup(parent);
    addPanel(studio, frame, rect, 24, 26);
    // The ribbon follows the width of the panel within limits: a panel 300 wide gets 210 rather
    // than 160, and one 600 wide gets 360 rather than 460.
    const Rect band = centred({rect.centre().x, rect.y + 3}, std::clamp(rect.width - 140, 210.0, 360.0), 50);
    addRibbon(studio, frame, band, studio.theme.button);
    addField(frame, std::move(titleName), inset(moved(band, 0, -2), 10, 0), headingStyle(studio.theme),
             std::move(title));
    return frame;
}

} // namespace zingaroo::art
