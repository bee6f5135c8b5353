#include "platform/window/stage_view.h"

#include <QPainter>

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

} // namespace

void StageView::present() {
    if (!window_.isExposed() || window_.size().isEmpty())
        return;
    const qreal density = window_.devicePixelRatio();
    const QSize pixels = window_.size() * density;
    // Only once there is a window on the server.
    if (!std::exchange(sharingTried_, true))
        shared_ = SharedPixels::open(window_);
    // The server knows nothing of Qt's scaling, which only the backing store undoes.
    if (shared_ && density == 1) {
        if (presentShared(pixels))
            return;
        shared_.reset();
    }
    presentThroughBackingStore(pixels, density);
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

void StageView::presentThroughBackingStore(QSize pixels, qreal density) {
    if (window_.size() != backingStore_.size()) {
        backingStore_.resize(window_.size());
        invalidate();
    }

    const bool anew = std::exchange(invalid_, false) || painted_ == Target::SharedPixels;
    const QRect whole(QPoint(), window_.size());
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
        copy_ = QImage(pixels, QImage::Format_RGB32);
        if (copy_.isNull())
            return;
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
