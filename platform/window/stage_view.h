#pragma once

#include "platform/paint/painter.h"
#include "platform/window/shared_pixels.h"

#include "runtime/device/log.h"

#include <QBackingStore>

namespace zingaroo::platform {

/// Shows the stage stretched over a window, painted at the screen's own pixels. Only what changed goes to the screen.
/// A window of more pixels than any screen has, or than there is memory for, shows the picture of the last size that
/// could be painted, at its top left, and the log says so.
class StageView {
public:
    /// Two of the largest screens side by side have fewer pixels. The pictures and the art of a window of this many
    /// take over a gigabyte.
    static constexpr qint64 mostPixels = qint64{1} << 26;

    StageView(const Stage& stage, QWindow& window, Log& log)
        : painter_(stage), window_(window), log_(log), backingStore_(&window) {}

    /// Paints nothing while the window cannot be seen.
    void present();
    /// The screen has lost the picture, so the next `present` sends all of it.
    void invalidate() { invalid_ = true; }
    /// The part of the window, from its top left, that the picture covers: all of it, unless it is too large.
    QSize pictureSize() const {
        return window_.size() == refused_ && !lastSize_.isEmpty() ? lastSize_ : window_.size();
    }
    /// Whether the last picture went to the window through memory shared with the display server, rather than
    /// through a backing store.
    bool sharesMemory() const { return painted_ == Target::SharedPixels; }

private:
    /// Where the last picture was painted.
    enum class Target { None, SharedPixels, BackingStore, Copy };

    /// Paints the window as if it were of `size`. Throws `std::bad_alloc` when there is no memory for that.
    void presentAs(QSize size, qreal density);
    /// Paints at the last size that could be painted while the window is of `size`.
    void refuse(QSize size, const std::string& why);
    /// False when the server does not take shared memory.
    bool presentShared(QSize pixels);
    void presentThroughBackingStore(QSize size, QSize pixels, qreal density);
    /// For a backing store whose pixels cannot be painted as they are: paints a copy of the picture, and sends the
    /// region of it.
    void paintCopy(const QRegion& region, QSize pixels);

    Painter painter_;
    QWindow& window_;
    Log& log_;
    QBackingStore backingStore_;
    /// The size that was painted last, and the size of the window that is painted as that one instead.
    QSize lastSize_;
    QSize refused_;
    std::unique_ptr<SharedPixels> shared_;
    bool sharingTried_ = false;
    QImage copy_;
    Target painted_ = Target::None;
    bool invalid_ = true;
};

} // namespace zingaroo::platform
