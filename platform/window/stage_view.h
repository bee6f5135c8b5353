#pragma once

#include "platform/paint/painter.h"
#include "platform/window/shared_pixels.h"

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
    /// Whether the last picture went to the window through memory shared with the display server, rather than
    /// through a backing store.
    bool sharesMemory() const { return painted_ == Target::SharedPixels; }

private:
    /// Where the last picture was painted.
    enum class Target { None, SharedPixels, BackingStore, Copy };

    /// False when the shared memory cannot be had at this size.
    bool presentShared(QSize pixels);
    void presentThroughBackingStore(QSize pixels, qreal density);
    /// For a backing store whose pixels cannot be painted as they are: paints a copy of the picture, and sends the
    /// region of it.
    void paintCopy(const QRegion& region, QSize pixels);

    Painter painter_;
    QWindow& window_;
    QBackingStore backingStore_;
    std::unique_ptr<SharedPixels> shared_;
    bool sharingTried_ = false;
    QImage copy_;
    Target painted_ = Target::None;
    bool invalid_ = true;
};

} // namespace zingaroo::platform
