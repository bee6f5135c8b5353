/*
 * Blinks the winning records one after another along a timeline. Frame 2 starts the symbols'
 * animation and shows the highlighters, frames 20 and 56 show the drawn line instead, and frame 38
 * brings the highlighters back. Frame 72 undoes the highlighting, and frame 73 moves count on and
 * calls blink. Frame 1 is the resting state, with count back at 1 and the layer cleared.
 */
#include "paylines/pblinkmclibrary.h"

namespace zingaroo {

pblinkmclibrary::pblinkmclibrary(const ArtSource& source, BlinkHost& root)
    : LibraryClip(source, "pblinkmclibrary"), _root(root) {
    addFrameScript(1, [this] { onFrame1(); });
    addFrameScript(2, [this] { beginRecord(); });
    addGuardedScript(20, &pblinkmclibrary::showLine);
    addGuardedScript(38, &pblinkmclibrary::showHighlighters);
    addGuardedScript(56, &pblinkmclibrary::showLine);
    addGuardedScript(72, &pblinkmclibrary::clearHighlighters);
    addGuardedScript(73, &pblinkmclibrary::endRecord);
}

void pblinkmclibrary::addGuardedScript(int frame, void (pblinkmclibrary::*script)()) {
    addFrameScript(frame, [this, script] {
        // Once the machine is closing, the clip halts here, so the timeline does not run on into
        // the later scripts.
        if (_root.isClosing())
            stop();
        else
            (this->*script)();
    });
}

void pblinkmclibrary::onFrame1() {
    stop();
    count = 1;
    layer().plinesoff();
}

void pblinkmclibrary::beginRecord() {
    setWinPaylinePattern(true);
    int reel = 0;
    for (const char& row : record().win) {
        Clip& highlighter = layer().ws(++reel);
        highlighter.setColorTransform({record().color});
        // The row's letter is itself the label; the view has length 1 because no terminator
        // follows a single char.
        highlighter.gotoAndStop(std::string_view(&row, 1));
    }
    layer().plineblinkers.setVisible(true);
    // Box 0 means that the record has no line or marker; only its highlighters blink.
    if (record().box != 0)
        layer().box(record().box).setLit(true);
}

void pblinkmclibrary::showLine() {
    if (const int line = record().box; line != 0) {
        layer().pline(line).setVisible(true);
        layer().box(line).setLit(false);
    }
    layer().plineblinkers.setVisible(false);
}

void pblinkmclibrary::showHighlighters() {
    hideLine();
    layer().plineblinkers.setVisible(true);
}

void pblinkmclibrary::clearHighlighters() {
    for (int reel = 1; reel <= std::ssize(record().win); ++reel)
        layer().ws(reel).gotoAndStop("z");
    setWinPaylinePattern(false);
}

void pblinkmclibrary::endRecord() {
    hideLine();
    layer().plineblinkers.setVisible(false);
    // Runs from 1 to wincount() - 1 and starts over: with a wincount of 4, count goes 1, 2, 3, 1.
    // With 2 or less it stays at 1.
    count = records.wincount() - 1 > count ? count + 1 : 1;
    blink();
}

void pblinkmclibrary::hideLine() {
    if (const int line = record().box; line != 0) {
        layer().pline(line).setVisible(false);
        // Marker and line alternate: showLine puts the marker out while the line is drawn, and
        // this lights it again in the record's colour.
        layer().box(line).lightIn(record().color);
    }
}

void pblinkmclibrary::setWinPaylinePattern(bool on) {
    int reel = 0;
    for (const char row : record().win) {
        ++reel;
        // The letter z marks a reel without a winning cell, so no symbol is switched there.
        if (row != 'z')
            _root.setSymbolAnimOn(reel, row, on);
    }
}

} // namespace zingaroo
