#pragma once

#include "platform/paint/painter.h"

#include <QBackingStore>

namespace zingaroo::platform {

/// Shows the stage stretched over a window, painted at the screen's own pixels. Only what changed goes to the screen.
class StageView {
public:
    StageView(const Stage& stage, QWindow& window) : painter_(stage), window_(window), backingStore_(&window) {}

    /// Paints nothing while the window cannot be seen.
    void present();
    /// The screen has lost the picture, so the next `present` sends all of it.
    void invalidate() { invalid_ = true; }

private:
    /// For a backing store whose pixels cannot be painted as they are: paints a copy of the picture, and sends the
    /// region of it.
    void paintCopy(const QRegion& region, QSize pixels);

    Painter painter_;
    QWindow& window_;
    QBackingStore backingStore_;
    QImage copy_;
    /// Whether the last picture was painted onto the backing store itself, or onto the copy.
    bool paintedStraight_ = false;
    bool invalid_ = true;
};

} // namespace zingaroo::platform
