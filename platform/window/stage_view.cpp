#include "platform/window/stage_view.h"

#include <QPainter>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <new>
#include <string>
#include <utility>

namespace zingaroo::platform {
namespace {

QRect scaledOutward(const QRect& rect, qreal factor) {
    return QTransform::fromScale(factor, factor).mapRect(QRectF(rect)).toAlignedRect();
}

/// The pixels of a window's backing store, if the picture can be painted on them as they are. A backing store with
/// transparency may be cleared wherever it is painted, which at a fractional density reaches past the changed pixels.
QImage* paintablePixels(QPaintDevice* device, QSize size, qreal density) {
    if (device == nullptr || device->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    const bool fits = image->format() == QImage::Format_RGB32 ||
                      (image->format() == QImage::Format_ARGB32_Premultiplied && density == 1);
    return image->size() == size && fits ? image : nullptr;
}

qint64 pixelsOf(QSize size, qreal density) {
    return pixelCount(QRect(QPoint(), size * density));
}

// What painting takes for each pixel of the window: the window's own, those of the backdrop and of the floor beneath
// the reels, the rest of the art on show, and up to five pictures' worth of art that waits its turn. The lobby takes
// about 20 at any large size; this leaves room for a machine's art.
constexpr qint64 bytesPerPixel = 32;

/// The memory that this process may still take without the system's running out: what the kernel thinks it can
/// give at once, within the process's own limit. Beyond it, the process would be ended before an allocation failed.
qint64 memoryToSpare() {
    qint64 spare = std::numeric_limits<qint64>::max();
    std::ifstream memory("/proc/meminfo");
    for (std::string name; memory >> name;) {
        qint64 kilobytes = 0;
        memory >> kilobytes;
        if (name == "MemAvailable:")
            spare = kilobytes * 1024;
    }
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        qint64 pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        spare = std::min(spare, static_cast<qint64>(limit.rlim_cur) - pages * sysconf(_SC_PAGESIZE));
    }
    return spare;
}

} // namespace

void StageView::present() {
    if (!window_.isExposed() || window_.size().isEmpty())
        return;
    const qreal density = window_.devicePixelRatio();
    QSize size = window_.size();
    if (size != lastSize_ && size != refused_) {
        refused_ = QSize();
        const qint64 pixels = pixelsOf(size, density);
        if (pixels > mostPixels)
            refuse(size, "more than any screen has");
        else if (const qint64 held = pixelsOf(lastSize_, density);
                 pixels > held && (pixels - held) * bytesPerPixel > memoryToSpare())
            refuse(size, "more than there is memory for");
    }
    if (size == refused_)
        size = lastSize_;
    if (size.isEmpty())
        return;
    try {
        presentAs(size, density);
        lastSize_ = size;
    } catch (const std::bad_alloc&) {
        // What was had at the last size has been let go, or is still there; what was made for this one is let go
        // as the painter goes back to that.
        refuse(window_.size(), "more than there is memory for");
        invalidate();
    }
}

void StageView::refuse(QSize size, const std::string& why) {
    if (size == std::exchange(refused_, size))
        return;
    const auto named = [](QSize pixels) {
        return std::to_string(pixels.width()) + " x " + std::to_string(pixels.height());
    };
    log_.write(
        "window: " + named(size) + " is " + why + "; " +
        (lastSize_.isEmpty() ? "nothing is painted until it is smaller" : "the picture stays at " + named(lastSize_)));
}

void StageView::presentAs(QSize size, qreal density) {
    const QSize pixels = size * density;
    // Only once there is a window on the server.
    if (!std::exchange(sharingTried_, true))
        shared_ = SharedPixels::open(window_);
    // The server knows nothing of Qt's scaling, which only the backing store undoes.
    if (shared_ && density == 1) {
        if (presentShared(pixels))
            return;
        shared_.reset();
    }
    presentThroughBackingStore(size, pixels, density);
}

bool StageView::presentShared(QSize pixels) {
    QImage* target = shared_->beginPaint(pixels);
    if (target == nullptr)
        return false;
    const bool anew = std::exchange(invalid_, false) || painted_ != Target::SharedPixels;
    painted_ = Target::SharedPixels;
    QRegion changed;
    for (const QRect& damage : painter_.findChanges(pixels, anew))
        changed += damage & target->rect();
    if (!changed.isEmpty()) {
        // The pixels keep what was painted on them before, so only the changes are painted, and sent.
        painter_.paintChanges(*target);
        shared_->send(changed);
    }
    return true;
}

void StageView::presentThroughBackingStore(QSize size, QSize pixels, qreal density) {
    if (size != backingStore_.size()) {
        backingStore_.resize(size);
        invalidate();
    }

    const bool anew = std::exchange(invalid_, false) || painted_ == Target::SharedPixels;
    const QRect whole(QPoint(), size);
    QRegion changed;
    for (const QRect& damage : painter_.findChanges(pixels, anew))
        changed += scaledOutward(damage, 1 / density) & whole;
    if (changed.isEmpty())
        return;

    backingStore_.beginPaint(changed);
    QImage* target = paintablePixels(backingStore_.paintDevice(), pixels, density);
    const Target kind = target != nullptr ? Target::BackingStore : Target::Copy;
    if (kind != painted_ && !anew) {
        // The picture that the changes apply to is not where they are to be painted, so all of it is painted.
        backingStore_.endPaint();
        changed = whole;
        painter_.findChanges(pixels, true);
        backingStore_.beginPaint(changed);
        target = paintablePixels(backingStore_.paintDevice(), pixels, density);
    }
    painted_ = target != nullptr ? Target::BackingStore : Target::Copy;
    if (target) {
        // A backing store keeps what was painted on it outside the region of each new paint, as a window's
        // pixels do, so the changes are painted straight onto it and nothing is copied.
        painter_.paintChanges(*target);
    } else {
        paintCopy(changed, pixels);
    }
    backingStore_.endPaint();
    backingStore_.flush(changed);
}

void StageView::paintCopy(const QRegion& region, QSize pixels) {
    if (copy_.size() != pixels) {
        // The copy of the size before goes first.
        copy_ = QImage();
        copy_ = freshImage(pixels, QImage::Format_RGB32);
        painter_.findChanges(pixels, true);
    }
    painter_.paintChanges(copy_);

    const qreal density = window_.devicePixelRatio();
    QPainter painter(backingStore_.paintDevice());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Undoes Qt's own scaling, so that the picture is copied pixel for pixel at fractional densities too.
    painter.scale(1 / density, 1 / density);
    for (const QRect& rect : region) {
        const QRect part = scaledOutward(rect, density) & copy_.rect();
        painter.drawImage(part.topLeft(), copy_, part);
    }
}

} // namespace zingaroo::platform
