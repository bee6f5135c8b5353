#include "platform/paint/painter.h"

#include "platform/paint/gather.h"
#include "platform/paint/parallel.h"
#include "runtime/display/stage.h"

#include <span>

namespace zingaroo::platform {
namespace {

// How much may be kept of art that is not on show, in whole pictures: enough for the paylines and the win dialogs.
constexpr int sparePictures = 5;

// The picture is repainted in bands of so many rows, which stay in the processor's cache from one sprite to the next.
constexpr int bandHeight = 16;

// Bands are shared out among threads in runs of so many, each thread taking the next run when it is done: enough to
// keep them all busy when some bands have much more to draw than others, few enough that sharing out costs little.
constexpr int bandsPerRun = 4;

// The tree is searched for art that is not on show once after each change, in a frame that has nothing to paint so
// that the search never delays a change, and at most this often: it can be large, and what it finds is seldom wanted
// sooner. A screen that never stands still is searched now and then all the same.
constexpr int framesBetweenLooksAhead = 30;
constexpr int framesBetweenLooksWhileMoving = 300;

// Less damage than this is painted on one thread. Shared out, the same painting takes half as much again of the
// processor's time, as each thread waits for its bands to come from memory, and a turning reel would keep them all
// busy at every frame. A new screen is shared out: one thread takes a few milliseconds over all of a 1920 × 1080
// picture, which the frame that brings the screen cannot spare.
constexpr qint64 leastSharedPixels = 1'500'000;

// Behind an opaque stretch narrower than this, painting what is hidden is quicker than painting around it.
constexpr int narrowestCover = 256;

/// The parts of the damage that lie in `band`, joined where they overlap so that nothing is painted twice.
std::vector<QRect> damageIn(const QRect& band, std::span<const QRect> damageFromTheLeft) {
    std::vector<QRect> parts;
    for (const QRect& rect : damageFromTheLeft) {
        if (!rect.intersects(band))
            continue;
        if (!parts.empty() && rect.left() <= parts.back().right() + 1)
            parts.back() |= rect & band;
        else
            parts.push_back(rect & band);
    }
    return parts;
}

void repaint(const Surface& surface, const QRect& rect, std::span<const Sprite* const> sprites) {
    if (rect.isEmpty())
        return;
    // Where a sprite is opaque, all beneath it is left out.
    for (std::size_t index = sprites.size(); index-- > 0;) {
        const int leastWidth = std::min(rect.width(), narrowestCover);
        if (sprites[index]->area.width() < leastWidth)
            continue;
        const QRect solid = sprites[index]->solidIn(rect);
        if (solid.width() < leastWidth)
            continue;
        for (const Sprite* sprite : sprites.subspan(index))
            sprite->draw(surface, solid);
        repaint(surface, QRect(rect.topLeft(), solid.bottomLeft() - QPoint(1, 0)), sprites);
        repaint(surface, QRect(solid.topRight() + QPoint(1, 0), rect.bottomRight()), sprites);
        return;
    }
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        std::fill_n(surface.at(rect.left(), y), rect.width(), qRgb(0, 0, 0));
    for (const Sprite* sprite : sprites)
        sprite->draw(surface, rect);
}

} // namespace

const std::vector<QRect>& Painter::paint(QSize size) {
    if (size != picture_.size()) {
        picture_ = QImage(size, QImage::Format_RGB32);
        // There is no room for a picture of that size, or it has no pixels.
        if (picture_.isNull()) {
            damage_.clear();
            return damage_;
        }
    }
    findChanges(size);
    paintChanges(picture_);
    return damage_;
}

const std::vector<QRect>& Painter::findChanges(QSize size, bool anew) {
    damage_.clear();
    const Container& root = stage_.root();
    const QRect whole(QPoint(), size);
    if (size != size_) {
        size_ = size;
        cache_.clear();
        memo_.clear();
        sprites_.clear();
        floor_ = {};
        anew = true;
    }
    const QSizeF scale(size.width() / Stage::width, size.height() / Stage::height);
    const bool still = !anew && root.revision() == paintedRevision_;
    ++framesUnlooked_;
    // What the game foresees is wanted within a second or two, however busy the screen.
    if (stage_.foresight() != foresightSeen_) {
        foresightSeen_ = stage_.foresight();
        orderForeseen(stage_, scale, cache_);
    }
    if (root.revision() != lookedAheadAt_ &&
        framesUnlooked_ >= (still ? framesBetweenLooksAhead : framesBetweenLooksWhileMoving)) {
        framesUnlooked_ = 0;
        lookedAheadAt_ = root.revision();
        orderUnseen(stage_, scale, cache_);
    }
    if (anew)
        damage_.push_back(whole);
    else if (still)
        return damage_;
    paintedRevision_ = root.revision();

    std::swap(sprites_, formerSprites_);
    gatherSprites(root, scale, whole, cache_, sprites_, memo_, formerSprites_);
    findDamage();
    formerSprites_.clear();
    cache_.sweep(sparePictures * pixelCount(whole) * qsizetype{sizeof(QRgb)});

    floor_.update(sprites_, whole);
    std::ranges::sort(damage_, {}, &QRect::left);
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

void Painter::paintChanges(QImage& picture) const {
    const Surface surface(picture);
    const int runHeight = bandHeight * bandsPerRun;
    std::vector<bool> damaged(static_cast<std::size_t>((size_.height() + runHeight - 1) / runHeight));
    qint64 pixels = 0;
    for (const QRect& rect : damage_) {
        if (rect.isEmpty())
            continue;
        pixels += pixelCount(rect);
        std::fill(damaged.begin() + rect.top() / runHeight, damaged.begin() + rect.bottom() / runHeight + 1, true);
    }
    std::vector<int> tops;
    for (std::size_t run = 0; run < damaged.size(); ++run) {
        if (damaged[run])
            tops.push_back(static_cast<int>(run) * runHeight);
    }
    const auto paintRun = [&](std::size_t run) {
        const int bottom = std::min(tops[run] + runHeight, size_.height());
        for (int top = tops[run]; top < bottom; top += bandHeight)
            repaintBand(surface, {0, top, size_.width(), bandHeight});
    };
    // Each band has rows of its own, so they can be painted side by side.
    if (pixels < leastSharedPixels) {
        for (std::size_t run = 0; run < tops.size(); ++run)
            paintRun(run);
    } else {
        runInParallel(tops.size(), paintRun);
    }
}

void Painter::repaintBand(const Surface& surface, const QRect& band) const {
    const std::vector<QRect> parts = damageIn(band, damage_);
    if (parts.empty())
        return;
    std::vector<const Sprite*> crossing;
    crossing.reserve(sprites_.size());
    if (floor_.sprite())
        crossing.push_back(&*floor_.sprite());
    for (const Sprite& sprite : std::span(sprites_).subspan(floor_.depth())) {
        if (sprite.area.top() <= band.bottom() && sprite.area.bottom() >= band.top())
            crossing.push_back(&sprite);
    }
    for (const QRect& part : parts)
        repaint(surface, part, crossing);
}

} // namespace zingaroo::platform
