/*
 * Builds the reels as a nest of clips, from the holder down to the pictures of single symbols. The
 * holder lays its reel instances between two copies of the frame picture, and a reel stacks symbol
 * slots with shine clips over them. A slot hands its own frame number to a clip of symbol
 * pictures, while the second frame of `vsymbol` swings the picture on show. The motion callbacks
 * keep references to children, so those must live as long as the clip that runs the callback.
 */
#include "art/machine/reels.h"

#include "art/kit/kit.h"
#include "art/machine/layout.h"

namespace zingaroo::art {
namespace {

// One swing of the tilt. Zoom and light take half of it, 12 frames, and the orbit of the glints
// twice as many, 48.
constexpr int danceFrames = 24;
constexpr int lastShineFrame = 12;

Canvas backlight() {
    Canvas canvas(centred({}, symbolCell.width, symbolCell.height));
    canvas.ellipse(canvas.bounds(), Paint::glow(gold, 1)).rays(canvas.bounds().grown(4), 14, paleGold, 1);
    return canvas;
}

Canvas glint() {
    Canvas canvas(centred({}, 24, 24));
    canvas.circle({}, 9, Paint::glow(gold, 0.9)).sparkle({}, 12);
    return canvas;
}

/// Rocks the figure on show before a pulsing light, amid circling glints, while `vsymbol` is on its second frame.
void makeDance(const Studio& studio, Clip& vsymbol, Clip& pictures) {
    Animation& dance = addAnimation(studio, vsymbol, pictures.position());
    Shape& light = addShape(studio, dance, backlight());
    // The pictures were added before the light and must be raised above it; the orbit comes later
    // and so lies on top.
    pictures.bringToFront();
    Container& orbit = addGroup(vsymbol, {}, pictures.position());
    dance.setFrames({2, 2});
    orbit.setFrames({2, 2});
    for (int count = 0; count < 3; ++count)
        addShape(studio, orbit, glint());

    dance.setMotion([&pictures, &light, &orbit](int age) {
        // Frames count from 1 and children from 0, so frame 3 takes child 2. This relies on
        // addSymbolFrames adding the symbols in order, with nothing else between them.
        const auto& shown = pictures.children().at(static_cast<std::size_t>(pictures.currentFrame() - 1));
        figureOf(*shown).setPose(zoomed(1 + 0.09 * wave(age, danceFrames / 2.0), 6 * wave(age, danceFrames)));
        light.setAlpha(0.8 + 0.2 * wave(age, danceFrames / 2.0));
        double time = age;
        // The glints follow one another by a third of a round, 16 frames. The quarter-round shift
        // in y bends the two waves into an ellipse.
        for (const auto& each : orbit.children()) {
            constexpr double round = 2 * danceFrames;
            each->setPosition({52 * wave(time, round), -43 * wave(time + round / 4, round)});
            time += round / 3;
        }
    });
    // The dance leaves its last pose on the figure it rocked, so every figure is put back to rest,
    // whichever was on show.
    vsymbol.setMotion([&pictures](int) {
        for (const auto& picture : pictures.children())
            figureOf(*picture).setPose({});
    });
}

} // namespace

void drawReelsHolder(const Studio& studio, Clip& clip) {
    const auto addFrame = [&]() -> Shape& {
        // The picture spans the whole stage, so its place is converted to the holder's own
        // coordinates.
        Shape& frame = addPicture(studio, clip, studio.theme.file("frame.svg"), seenFrom(holderOrigin, wholeStage));
        frame.setTouchable(false);
        return frame;
    };
    addFrame();
    for (int reel = 1; reel <= reelCount; ++reel)
        addInstance(studio, clip, "reelmc", numbered("reel", reel), {(reel - 1) * reelPitch, 0});
    // A reel's window reaches below its three rows, so the frame's sill is drawn again to hide the fourth symbol.
    addFrame().setScrollWindow({holderOrigin.x, holderOrigin.y + reelField.height, reelField.width, 10});
    addInstance(studio, clip, "paylines_container_runtime", "paylines_container");
}

void drawReel(const Studio& studio, Clip& clip) {
    Clip& strip = addClip(studio, clip, "spinmc");
    for (int row = 0; row <= rowCount; ++row)
        addInstance(studio, strip, "symbol_container", numbered("b", row), {0, row * rowPitch});
    // The slots count from 0 and the shines from 1: `glow1` lies over `b0`.
    for (int row = 0; row < rowCount; ++row)
        addInstance(studio, clip, "glass_shine_mc", numbered("glow", row + 1), {0, row * rowPitch});
}

void drawGlassShine(const Studio& studio, Clip& clip) {
    Canvas rimArt(symbolCell);
    for (const auto& [width, opacity] : {std::pair{11.0, 0.14}, {8.0, 0.2}, {5.0, 0.45}})
        rimArt.boxOutline(symbolCell.grown(-3), 12, {gold, opacity}, width);
    rimArt.boxOutline(symbolCell.grown(-3), 12, paleGold, 1.8).sparkle({13, 12}, 10).sparkle({119, 74}, 8);

    Canvas beamArt({-100, 0, 100, symbolCell.height});
    beamArt.raw(R"x(<g transform="skewX(-20)">)x")
        .box({-60, 0, 60, symbolCell.height}, 0,
             Paint::across({{0, paleGold, 0}, {0.5, paleGold, 0.7}, {0.7, white, 0.95}, {1, white, 0}}))
        .raw("</g>");

    Container& glass = addGroup(clip);
    // On frame 12 the beam has moved by its own 100 and the cell's width, wholly past the cell, so
    // the glass ends a frame before the rim.
    glass.setFrames({2, lastShineFrame - 1});
    glass.setScrollWindow(symbolCell.grown(-3));
    Shape& beam = addShape(studio, glass, beamArt);
    Shape& rim = addShape(studio, clip, rimArt);
    rim.setFrames({2, lastShineFrame});

    clip.setTotalFrames(lastShineFrame);
    clip.setLabel("z", 1);
    clip.setTouchable(false);
    clip.setMotion([&beam, &rim](int frame) {
        beam.setPosition({(symbolCell.width + 100) * progress(frame, 1, lastShineFrame), 0});
        // Rises to full by frame 5, then sinks from frame 8 to rest at 0.8 on the last.
        rim.setAlpha(progress(frame, 1, 5) - 0.2 * progress(frame, 8, lastShineFrame));
    });
    clip.stop();
}

void drawSymbolSlot(const Studio& studio, Clip& clip) {
    Clip& vsymbol = addClip(studio, clip, "vsymbol", 2);
    Clip& pictures = addSymbolFrames(studio, vsymbol, symbolCell.centre(), 1, SymbolRibbon::Shown);
    makeDance(studio, vsymbol, pictures);
    clip.setTotalFrames(symbolCount);
    clip.setHitArea(symbolCell);
    clip.setMotion([&pictures](int frame) { pictures.gotoAndStop(frame); });
    clip.stop();
}

Clip& addSymbolFrames(const Studio& studio, Container& parent, Point centre, double zoom, SymbolRibbon ribbon) {
    Clip& frames = addClip(studio, parent, {}, symbolCount, centre);
    const Rect cell = centred({}, symbolCell.width * zoom, symbolCell.height * zoom);
    for (int symbol = 1; symbol <= symbolCount; ++symbol)
        addSymbol(studio, frames, studio.theme, symbol, cell, ribbon).setFrames({symbol, symbol});
    return frames;
}

} // namespace zingaroo::art
