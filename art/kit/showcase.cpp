/*
 * Supplies the ornaments and cards that offers are presented with. The ornaments are ordinary
 * shapes whose touches are switched off after they are added. A card is a button with its own
 * layers, and a message frame combines a dialog frame, a spotlight and an illustration at the
 * places its layout computes.
 */
#include "art/kit/showcase.h"

#include "art/kit/panels.h"

namespace zingaroo::art {

Shape& addIllustration(const Studio& studio, Container& parent, std::string_view picture, const Rect& rect) {
    Shape& shape = addPicture(studio, parent, "shared/" + std::string(picture) + ".svg", rect);
    shape.setTouchable(false);
    return shape;
}

Shape& addSpotlight(const Studio& studio, Container& parent, const Rect& rect, Rgb color) {
    const Rect whole = sizeOf(rect);
    Canvas canvas(whole);
    canvas.ellipse(whole, Paint::glow(color, 0.55)).rays(whole, 16, lighter(color, 0.5), 0.55);
    Shape& shape = addShape(studio, parent, canvas, rect.topLeft());
    shape.setTouchable(false);
    return shape;
}

Button& addCard(const Studio& studio, Container& parent, std::string name, const Rect& rect) {
    constexpr double radius = 14;
    const Rect whole = sizeOf(rect);
    Button& card = addNamed(parent, std::make_shared<Button>(), std::move(name), rect.topLeft());
    card.setHitArea(whole);
    addTile(studio, card, whole, radius);
    // The empty group takes the card's content. It is added between the tile and the shade, so
    // content put in later still lies beneath the shade and darkens with the tile.
    addGroup(card).setTouchable(false);

    Canvas shade(whole.grown(2));
    shade.box(whole, radius, {black, 0.28}).boxOutline(whole, radius, paleGold, 2.5);
    Shape& pressed = addShape(studio, card, shade);
    pressed.setTouchable(false);
    // The callback holds a plain reference, so the shade must stay a child of the card for as long
    // as the card can change its look.
    card.setRestyle([&pressed](Button::Look look) { pressed.setVisible(look == Button::Look::Pressed); });
    return card;
}

Shape& addTabMark(const Studio& studio, Container& parent, const Rect& tab) {
    const Rect ring = sizeOf(tab);
    Canvas canvas(ring.grown(14));
    // The pointer is a triangle 24 wide and 11 deep. For a tab of 100 by 40 it runs from 38 to 62
    // along the bottom, with its tip at 50, 51, within the margin of 14.
    canvas.path(svgFormat("M{} {}h24l-12 11Z", ring.centre().x - 12, ring.bottom()), gold)
        .boxOutline(ring.grown(-0.5), 14, Paint::down({{0, white}, {0.4, paleGold}, {1, gold}}), 6);
    Shape& mark = addShape(studio, parent, canvas, tab.topLeft());
    mark.setTouchable(false);
    return mark;
}

void addMessageFrame(const Studio& studio, Container& parent, const MessageLayout& layout, std::string title,
                     std::string_view picture) {
    addDialogFrame(studio, parent, layout.frame, std::move(title));
    // Goes on after the frame and before the illustration, so that it glows on the panel and
    // behind the picture.
    addSpotlight(studio, parent, layout.picture().grown(12));
    addIllustration(studio, parent, picture, layout.picture());
}

} // namespace zingaroo::art
