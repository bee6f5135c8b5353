#include "platform/window/stage_view.h"

#include <QPainter>

#include <utility>

namespace zingaroo::platform {
namespace {

QRect scaledOutward(const QRect& rect, qreal factor) {
    return QTransform::fromScale(factor, factor).mapRect(QRectF(rect)).toAlignedRect();
}

} // namespace

void StageView::present() {
    if (!window_.isExposed() || window_.size().isEmpty())
        return;
    const qreal density = window_.devicePixelRatio();
    const QSize pixels = window_.size() * density;
    if (pixels != painter_.picture().size() || window_.size() != backingStore_.size()) {
        backingStore_.resize(window_.size());
        invalidate();
    }

    const QRect whole(QPoint(), window_.size());
    QRegion changed = std::exchange(invalid_, false) ? whole : QRect();
    for (const QRect& damage : painter_.paint(pixels))
        changed += scaledOutward(damage, 1 / density) & whole;
    if (!changed.isEmpty())
        send(changed);
}

void StageView::send(const QRegion& region) {
    const qreal density = window_.devicePixelRatio();
    backingStore_.beginPaint(region);
    QPainter painter(backingStore_.paintDevice());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Undoes Qt's own scaling, so that the picture is copied pixel for pixel at fractional densities too.
    painter.scale(1 / density, 1 / density);
    for (const QRect& rect : region) {
        const QRect pixels = scaledOutward(rect, density) & painter_.picture().rect();
        painter.drawImage(pixels.topLeft(), painter_.picture(), pixels);
    }
    painter.end();
    backingStore_.endPaint();
    backingStore_.flush(region);
}

} // namespace zingaroo::platform
