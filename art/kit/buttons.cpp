/*
 * Builds buttons from two layers: a plate drawn once for each look, and above it a face with the
 * icon and caption. A change of look swaps the plate's drawing and moves or fades the face, so
 * nothing is drawn anew. Plate and face both take their travel from the same lip height, which
 * keeps the legend in step with the cap when it is pressed.
 */
#include "art/kit/buttons.h"

#include "art/kit/type.h"

#include <array>

namespace zingaroo::art {
namespace {

using Look = Button::Look;

Rgb colorOf(const Theme& theme, ButtonKind kind) {
    switch (kind) {
    case ButtonKind::Ordinary: return theme.button;
    case ButtonKind::Gold: return gold;
    case ButtonKind::Primary: return 0x1C9C2C;
    case ButtonKind::Spin: return theme.spin;
    case ButtonKind::Alert: return 0xD6202F;
    }
    // Reached only by a value outside the enumerators; with no default case, a compiler can still
    // warn of a kind left out above.
    return theme.button;
}

/// How far the face stands above its socket.
double lipOf(const Rect& rect) {
    // A button 46 high gets a lip of 2.875; from 64 upwards it stays at 4.
    return std::clamp(rect.height / 16, 1.5, 4.0);
}

void drawCap(Canvas& canvas, const Rect& cap, double radius, Rgb color, Rgb shade, double gloss) {
    // A corner may not exceed half the shorter side, so a large radius gives a pill shape.
    const double corner = std::min({radius, cap.width / 2, cap.height / 2});
    const Rect shine{cap.x + corner * 0.36 + 1, cap.y + 1.2, cap.width - corner * 0.72 - 2, cap.height * 0.46};
    const Rgb vivid = lighter(brighter(color, 1.4), 0.04);
    canvas.box(cap, corner, Paint::down({{0, vivid}, {0.5, color}, {0.78, mixed(color, shade, 0.4)}, {1, color}}))
        .ellipse(centred({cap.centre().x, cap.y + cap.height * 0.8}, cap.width - corner * 0.7, cap.height * 0.4),
                 Paint::glow(lighter(brighter(color, 1.9), 0.15), 0.6 * gloss))
        .box(shine, corner * 0.8, Paint::down({{0, white, 0.55 * gloss}, {1, white, 0.05 * gloss}}))
        .boxOutline(cap.grown(-0.5), corner - 0.5, Paint::down({{0, white, 0.6}, {0.4, white, 0}, {1, white, 0.25}}),
                    0.9);
}

Canvas plateOf(const Theme& theme, const Rect& whole, const ButtonDesign& design, Look look) {
    const bool disabled = look == Look::Disabled;
    const bool isGold = design.kind == ButtonKind::Gold && !disabled;
    const Rgb own = colorOf(theme, design.kind);
    // Disabled outranks the kind: it also takes the gold button's special shade and the spin
    // button's halo away.
    const Rgb color = disabled ? mixed(0x666870, own, 0.16) : look == Look::Pressed ? darker(own, 0.18) : own;
    const Rgb shade = isGold ? darker(deepGold, 0.1) : darker(color, 0.5);
    const Rgb trim = disabled ? mixed(theme.trim, 0x808088, 0.7) : theme.trim;
    const double radius = design.radius;
    const double rim = std::clamp(whole.height / 15, 2.4, 5.0);
    const double lip = lipOf(whole);
    const Rect socket = whole.grown(-rim - 0.8);

    // The canvas reaches 9 beyond the plate on each side, to leave room for the halo or shadow
    // drawn first, beneath the rest.
    Canvas canvas(whole.grown(9));
    if (design.kind == ButtonKind::Spin && !disabled)
        canvas.softBox(whole, radius, 8, mixed(brighter(color, 1.4), gold, 0.45), 0.85);
    else
        canvas.softBox(moved(whole, 0, 1.5), radius, 3, black, 0.55);
    canvas.box(whole, radius, inkOf(theme))
        .box(whole.grown(-0.8), radius - 0.8, Paint::metal(trim))
        .box(whole.grown(-rim), radius - rim, darker(shade, 0.6))
        .box(socket, radius - rim - 0.8, darker(shade, look == Look::Pressed ? 0.6 : 0.1));
    // The cap is shorter than its socket by the lip. At rest it sits at the top and leaves the lip
    // showing below; pressed, it moves down by the lip and meets the socket's bottom edge.
    const Rect cap{socket.x, socket.y + (look == Look::Pressed ? lip : 0), socket.width, socket.height - lip};
    drawCap(canvas, cap, radius - rim - 0.8, color, shade, look == Look::Normal ? 1 : 0.45);
    return canvas;
}

void addLegend(const Studio& studio, Container& face, const Rect& whole, const ButtonDesign& design) {
    // Without a size of its own, a caption on a button 46 high gets 19.32.
    const double size = design.captionSize > 0 ? design.captionSize : std::clamp(whole.height * 0.42, 14.0, 30.0);
    const TextStyle style = captionStyle(studio.theme, design.kind, size);
    const double margin = std::min({design.radius, whole.height / 2, 16.0}) * 0.4 + 3;
    // Raised by half the lip, to centre the legend on the cap at rest rather than on the whole
    // plate, and by half the text's depth.
    Rect room = moved(inset(whole, margin, 0), 0, -lipOf(whole) / 2 - style.depth / 2);
    if (design.icon != Icon::None) {
        const double side = std::min(whole.width, whole.height) * 0.56;
        // An icon alone is centred; beside a caption it stands 3 from the left of the room.
        const double middle = design.caption.empty() ? room.centre().x : room.x + 3 + side / 2;
        addIcon(studio, face, design.icon, centred({middle, room.centre().y}, side, side), style.color,
                style.outlineColor);
        // The caption starts at the icon's right edge and ends 4 before the room does.
        room = {room.x + side + 3, room.y, room.width - side - 7, room.height};
    }
    if (!design.caption.empty())
        addField(face, "labelTitle", room, style, design.caption);
}

} // namespace

Button& addButton(const Studio& studio, Container& parent, std::string name, const Rect& rect,
                  const ButtonDesign& design) {
    const Rect whole = sizeOf(rect);
    const auto plateFor = [&](Look look) { return drawingOf(studio, plateOf(studio.theme, whole, design, look)); };
    // In the order of the `Look` enumerators, since the restyle below uses the look as an index.
    const std::array plates{plateFor(Look::Normal), plateFor(Look::Pressed), plateFor(Look::Disabled)};

    Button& button = addNamed(parent, std::make_shared<Button>(), std::move(name), rect.topLeft());
    button.setHitArea(whole.grown(design.hitMargin));
    Shape& plate = button.addChild(std::make_shared<Shape>(plates.front()));
    // Must stay the second child, after the plate: `faceOf` finds it by that position, and it is
    // drawn on top.
    Container& face = addGroup(button);
    face.setTouchable(false);
    addLegend(studio, face, whole, design);
    // The plates are captured by value, which keeps all three drawings alive while the button may
    // still need them. Plate and face are captured by reference, as children of the button that
    // holds this function.
    button.setRestyle([&plate, &face, plates, lip = lipOf(whole)](Look look) {
        plate.setDrawing(plates.at(static_cast<std::size_t>(look)));
        face.setY(look == Look::Pressed ? lip : 0);
        face.setAlpha(look == Look::Disabled ? 0.6 : 1);
    });
    return button;
}

Container& faceOf(Button& button) {
    return dynamic_cast<Container&>(*button.children().at(1));
}

TextStyle captionStyle(const Theme& theme, ButtonKind kind, double size) {
    // Gold takes dark ink with a pale outline; other kinds get an outline darkened from their own
    // colour. The look plays no part, so a disabled legend differs only by the face's alpha.
    if (kind == ButtonKind::Gold)
        return {.weight = 900, .size = size, .color = goldInk, .outlineColor = paleGold, .depth = 0.8};
    return outlinedStyle(size, darker(colorOf(theme, kind), 0.68));
}

Button& addCloseButton(const Studio& studio, Container& parent, std::string name, const Rect& dialog) {
    // The centre lies 9 inside the dialog's top right corner, so a button 46 wide juts out by 14,
    // and its hit area by 17.
    return addButton(studio, parent, std::move(name), centred({dialog.right() - 9, dialog.y + 9}, 46, 46),
                     {.kind = ButtonKind::Alert, .icon = Icon::Close, .hitMargin = 3});
}

} // namespace zingaroo::art
