#include "platform/paint/painter.h"

#include "runtime/display/stage.h"

#include <QPainter>

namespace zingaroo::platform {
namespace {

// How much may be kept of art that is not on show, in whole pictures: enough for the paylines and the win dialogs.
constexpr int sparePictures = 5;

qint64 pixelCount(const QRect& rect) {
    return qint64{rect.width()} * rect.height();
}

} // namespace

const std::vector<QRect>& Painter::paint(QSize size) {
    damage_.clear();
    const Container& root = stage_.root();
    if (size != picture_.size()) {
        cache_.clear();
        sprites_.clear();
        picture_ = QImage(size, QImage::Format_RGB32);
        damage_.push_back(picture_.rect());
    } else if (root.revision() == paintedRevision_) {
        return damage_;
    }
    paintedRevision_ = root.revision();

    std::swap(sprites_, formerSprites_);
    const QSizeF scale(size.width() / Stage::width, size.height() / Stage::height);
    gatherSprites(root, scale, picture_.rect(), cache_, sprites_);
    findDamage();
    formerSprites_.clear();
    cache_.sweep(sparePictures * picture_.sizeInBytes());

    if (!damage_.empty()) {
        QPainter painter(&picture_);
        for (const QRect& rect : damage_)
            repaint(painter, rect);
    }
    return damage_;
}

void Painter::findDamage() {
    // Sprites that stand in both lists in the same order are unchanged; any other has come, gone or moved.
    auto unmatched = formerSprites_.cbegin();
    for (const Sprite& sprite : sprites_) {
        const auto match = std::find(unmatched, formerSprites_.cend(), sprite);
        if (match == formerSprites_.cend()) {
            addDamage(sprite.area);
            continue;
        }
        for (; unmatched != match; ++unmatched)
            addDamage(unmatched->area);
        ++unmatched;
    }
    for (; unmatched != formerSprites_.cend(); ++unmatched)
        addDamage(unmatched->area);
}

void Painter::addDamage(QRect rect) {
    // Rectangles are merged wherever one repaint is hardly more work than two.
    const auto worthMerging = [&rect](const QRect& other) {
        return pixelCount(rect | other) * 10 <= (pixelCount(rect) + pixelCount(other)) * 11;
    };
    for (auto other = std::ranges::find_if(damage_, worthMerging); other != damage_.end();
         other = std::ranges::find_if(damage_, worthMerging)) {
        rect |= *other;
        damage_.erase(other);
    }
    damage_.push_back(rect);
}

void Painter::repaint(QPainter& painter, const QRect& rect) const {
    const auto floor =
        std::find_if(sprites_.rbegin(), sprites_.rend(), [&](const Sprite& sprite) { return sprite.hides(rect); });
    if (floor == sprites_.rend()) {
        painter.setOpacity(1);
        painter.fillRect(rect, Qt::black);
        drawSprites(painter, sprites_, rect);
    } else {
        drawSprites(painter, {floor.base() - 1, sprites_.end()}, rect);
    }
}

} // namespace zingaroo::platform
