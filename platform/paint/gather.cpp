#include "platform/paint/gather.h"

#include "platform/paint/filters.h"
#include "platform/paint/parallel.h"
#include "platform/paint/svg.h"
#include "platform/paint/text.h"
#include "runtime/display/bitmap.h"
#include "runtime/display/container.h"

#include <bit>
#include <unordered_map>

namespace zingaroo::platform {
namespace {

const QRect everywhere(-1'000'000, -1'000'000, 2'000'000, 2'000'000);

// A large drawing is rendered in slices on several threads. Each slice reads all of it again, so they are few.
constexpr qint64 leastSlicePixels = 500'000;
constexpr qint64 mostSlices = 4;

// The cache's variants of a display object. Those of a field's digits follow.
constexpr int ownPicture = 0;
constexpr int withEffects = 1;
/// The first of those that a field showed before, the latest first.
constexpr int formerTexts = 2;
// Enough for a message bar that goes round its hints and the words that begin and end a spin.
constexpr int formerTextsKept = 5;

int variantOf(char digit, Lettering lettering) {
    return 2 * digit + static_cast<int>(lettering);
}

QRectF toQt(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

bool hasEffects(const DisplayObject& object) {
    return object.cacheAsBitmap() || object.colorTransform().color || !object.filters().empty();
}

Raster renderDrawing(const Drawing& drawing, QSizeF scale) {
    const QTransform toPixels = QTransform::fromScale(scale.width(), scale.height());
    const QRect area = pixelsOf(toPixels.mapRect(toQt(drawing.bounds)));
    const QRect bordered = area + Piece::border;
    QImage image = freshImage(bordered.size());
    const Surface surface(image, bordered.topLeft());
    const qint64 slices = std::clamp<qint64>(pixelCount(area) / leastSlicePixels, 1, mostSlices);
    const auto topOf = [&](qint64 slice) {
        return bordered.top() + static_cast<int>(bordered.height() * slice / slices);
    };
    runInParallel(slices, [&](qint64 slice) {
        const QPoint at(bordered.left(), topOf(slice));
        QImage rows(reinterpret_cast<uchar*>(surface.at(at.x(), at.y())), bordered.width(), topOf(slice + 1) - at.y(),
                    image.format());
        renderSvgOnto(rows, at, drawing.svg, toPixels, area);
    });
    return Raster::trimmed(image, bordered.topLeft());
}

Raster renderGroup(const DisplayObject& group, std::span<const Sprite> parts, QSizeF scale) {
    // A backdrop is a group of one drawing, whose pixels will do.
    if (parts.size() == 1 && group.filters().empty() && !group.colorTransform().color) {
        if (const auto& raster = parts.front().raster; parts.front() == Sprite{raster, raster->bounds})
            return *raster;
    }
    Flattened flat(parts);
    return applyEffects(std::move(flat.image), flat.at, group.filters(), group.colorTransform(), scale);
}

/// Its parts are let go at once: those of all the paylines together would fill eight pictures. They go before the
/// filters are applied, since several such groups are rendered at once when the paylines are first shown.
Raster renderFiltered(const DisplayObject& group, QSizeF scale) {
    Flattened flat = [&] {
        RasterCache cache;
        std::vector<Sprite> parts;
        gatherSprites(group, scale, everywhere, cache, parts);
        return Flattened(parts);
    }();
    return applyEffects(std::move(flat.image), flat.at, group.filters(), group.colorTransform(), scale);
}

double pixelsIn(const Rect& bounds, QSizeF scale) {
    return bounds.width * scale.width() * bounds.height * scale.height();
}

/// The pixels per unit of an object's content, where its parent's are `scale`.
QSizeF scaleWithin(QSizeF scale, const DisplayObject& object) {
    return {scale.width() * object.scale().x, scale.height() * object.scale().y};
}

RasterCache::Order orderOf(const std::shared_ptr<const Drawing>& drawing, QSizeF scale) {
    return {{drawing.get(), scale}, drawing, 0, pixelsIn(drawing->bounds, scale), [drawing, scale] {
                return renderDrawing(*drawing, scale);
            }};
}

/// Of the field at that scale, as the raster cache tells likenesses apart.
std::string textLikeness(const TextField& field, QSizeF scale) {
    const RasterCache::Key scaled(nullptr, scale);
    std::string likeness = likenessOf(field);
    likeness.append(reinterpret_cast<const char*>(&scaled.scaleX), sizeof scaled.scaleX);
    likeness.append(reinterpret_cast<const char*>(&scaled.scaleY), sizeof scaled.scaleY);
    return likeness;
}

bool isShown(const DisplayObject& child) {
    return child.visible() && child.present() && child.alpha() > 0;
}

/// What an object inherits from its parents.
struct Placement {
    Transform toPicture;
    /// Pixels per unit, poses aside.
    QSizeF scale;
    QRect window = everywhere;
    double opacity = 1;
    bool posed = false;
    bool insideGroup = false;

    static Placement upright(QSizeF scale) { return {{.a = scale.width(), .d = scale.height()}, scale}; }

    bool operator==(const Placement&) const = default;
};

} // namespace

struct GatherMemo::Parts {
    /// A container, as it was gathered, and where its sprites and the places of their rasters lie.
    struct Part {
        /// Its address may be another's by the next frame.
        std::weak_ptr<const DisplayObject> container;
        std::uint64_t revision = 0;
        Placement placement;
        std::size_t firstSprite = 0;
        std::size_t sprites = 0;
        std::size_t firstFound = 0;
        std::size_t founds = 0;
    };

    std::unordered_map<const DisplayObject*, Part> before;
    std::unordered_map<const DisplayObject*, Part> now;
    /// The rasters that each gathering found for showing, in order.
    std::vector<RasterCache::Place> foundBefore;
    std::vector<RasterCache::Place> foundNow;
    std::span<const Sprite> spritesBefore;

    /// A round that finds the cache lacking is gone through again once the cache is filled.
    void startRound() {
        now.clear();
        foundNow.clear();
    }

    void endGathering() {
        std::swap(before, now);
        std::swap(foundBefore, foundNow);
        startRound();
    }
};

GatherMemo::GatherMemo() : parts(std::make_unique<Parts>()) {}

GatherMemo::~GatherMemo() = default;

void GatherMemo::clear() {
    parts->before.clear();
    parts->foundBefore.clear();
    parts->startRound();
}

namespace {

/// Turns a tree into sprites, and orders from the cache the rasters that it has to leave out.
class Gatherer final : DisplayVisitor {
public:
    Gatherer(RasterCache& cache, std::vector<Sprite>& sprites, const Placement& placement,
             GatherMemo::Parts* memo = nullptr)
        : cache_(cache), sprites_(sprites), placement_(placement), memo_(memo) {}

    /// Takes what the object draws, without its own placement and effects. Tells whether nothing was left out.
    bool gatherContent(const DisplayObject& object) {
        object.accept(*this);
        return complete_;
    }

private:
    void visit(const Container& container) override {
        if (memo_ && takeAgain(container))
            return;
        const std::size_t firstSprite = sprites_.size();
        const std::size_t firstFound = memo_ ? memo_->foundNow.size() : 0;
        for (const auto& child : container.children()) {
            if (isShown(*child))
                gatherChild(*child);
        }
        if (memo_ && complete_)
            remember(container, firstSprite, firstFound);
    }

    /// Takes the sprites that the container gave last time, if it and its place are as they were then. Its revision
    /// tells of any change within it, and the sprites of what it holds depend on nothing else.
    bool takeAgain(const Container& container) {
        const auto found = memo_->before.find(&container);
        if (found == memo_->before.end())
            return false;
        const GatherMemo::Parts::Part& part = found->second;
        if (part.container.expired() || part.revision != container.revision() || !(part.placement == placement_) ||
            part.firstSprite + part.sprites > memo_->spritesBefore.size() ||
            part.firstFound + part.founds > memo_->foundBefore.size())
            return false;
        const std::size_t firstSprite = sprites_.size();
        const std::size_t firstFound = memo_->foundNow.size();
        const auto sprites = memo_->spritesBefore.subspan(part.firstSprite, part.sprites);
        sprites_.insert(sprites_.end(), sprites.begin(), sprites.end());
        for (const RasterCache::Place place : std::span(memo_->foundBefore).subspan(part.firstFound, part.founds)) {
            cache_.findAgain(place);
            memo_->foundNow.push_back(place);
        }
        remember(container, firstSprite, firstFound);
        return true;
    }

    void remember(const Container& container, std::size_t firstSprite, std::size_t firstFound) {
        memo_->now.insert_or_assign(&container, GatherMemo::Parts::Part{
                                                    .container = container.weak_from_this(),
                                                    .revision = container.revision(),
                                                    .placement = placement_,
                                                    .firstSprite = firstSprite,
                                                    .sprites = sprites_.size() - firstSprite,
                                                    .firstFound = firstFound,
                                                    .founds = memo_->foundNow.size() - firstFound,
                                                });
    }

    void visit(const Shape& shape) override { addDrawing(shape.drawing()); }

    void visit(const TextField& field) override {
        const QSizeF scale = placement_.scale;
        const RasterCache::Key key(&field, scale, ownPicture);
        const std::uint64_t picture = pictureOf(field);
        if (addFound(key, picture))
            return;
        recallFormerText(key, field, picture);
        if (addCached(key, picture))
            return;
        if (const auto numeral = numeralOf(field, scale)) {
            assemble(key, picture, field, *numeral);
            return;
        }
        std::string likeness = textLikeness(field, scale);
        if (cache_.shareAlike(key, field.weak_from_this(), picture, likeness) && addCached(key, picture))
            return;
        cache_.order({key,
                      field.weak_from_this(),
                      picture,
                      pixelsIn(field),
                      [&field, scale] { return renderText(field, scale); },
                      {},
                      std::move(likeness)});
    }

    void visit(const Bitmap& bitmap) override {
        for (const auto& [drawing, transform] : bitmap.imprints()) {
            Placement placement = placement_;
            placement.toPicture = transform.then(placement_.toPicture);
            placement.posed = placement.posed || transform.a != 1 || transform.d != 1;
            Gatherer inner(cache_, sprites_, placement, memo_);
            inner.addDrawing(drawing);
            complete_ = complete_ && inner.complete_;
        }
    }

    void gatherChild(const DisplayObject& child) {
        Placement placement{
            .toPicture = child.toParent().then(placement_.toPicture),
            .scale = scaleWithin(placement_.scale, child),
            .window = placement_.window,
            .opacity = placement_.opacity * child.alpha(),
            .posed = placement_.posed || child.pose() != Pose{},
            .insideGroup = placement_.insideGroup,
        };
        if (const auto& window = child.scrollWindow())
            placement.window &= toQt(placement.toPicture.map(*window)).toRect();

        Gatherer inner(cache_, sprites_, placement, memo_);
        if (hasEffects(child))
            inner.addGroup(child);
        else
            inner.gatherContent(child);
        complete_ = complete_ && inner.complete_;
    }

    void addDrawing(const std::shared_ptr<const Drawing>& drawing) {
        const RasterCache::Key key(drawing.get(), placement_.scale);
        if (!addCached(key, 0))
            cache_.order(orderOf(drawing, placement_.scale));
    }

    void addGroup(const DisplayObject& group) {
        const QSizeF scale = placement_.scale;
        const RasterCache::Key key(&group, scale, withEffects);
        if (addCached(key, group.revision()))
            return;
        const auto order = [&](std::function<Raster()> render) {
            cache_.order({key, group.weak_from_this(), group.revision(), pixelsIn(group), std::move(render)});
        };
        Placement inside = Placement::upright(scale);
        inside.insideGroup = true;
        if (!group.filters().empty())
            order([&group, scale] { return renderFiltered(group, scale); });
        else if (std::vector<Sprite> parts; Gatherer(cache_, parts, inside).gatherContent(group))
            order([&group, parts = std::move(parts), scale] { return renderGroup(group, parts, scale); });
    }

    /// Puts what the field showed last among those it showed before, and brings back the one that shows `picture`, if
    /// any: a word that blinks with another, or a bar that goes round a few messages, is not rendered again each time.
    void recallFormerText(const RasterCache::Key& key, const TextField& field, std::uint64_t picture) {
        for (int former = formerTexts; former < formerTexts + formerTextsKept; ++former) {
            const RasterCache::Key formerKey(&field, placement_.scale, former);
            cache_.swap(key, formerKey);
            if (cache_.holds(key, picture))
                return;
        }
    }

    /// Keeps the numeral's raster if the cache has all its digits, and orders those that it lacks.
    void assemble(const RasterCache::Key& key, std::uint64_t picture, const TextField& field, const Numeral& numeral) {
        const QSizeF scale = placement_.scale;
        const double size = numeral.size;
        const auto revision = std::bit_cast<std::uint64_t>(size);
        std::vector<Sprite> parts;
        bool whole = true;
        for (const Lettering lettering : {Lettering::Relief, Lettering::Face}) {
            for (const Numeral::Digit& digit : numeral.digits) {
                const RasterCache::Key digitKey(&field, scale, variantOf(digit.character, lettering));
                if (const auto raster = cache_.find(digitKey, revision, RasterCache::Use::Shown)) {
                    parts.push_back({raster, raster->bounds.translated(digit.left, 0), {digit.left, 0}});
                } else {
                    whole = false;
                    cache_.order({digitKey, field.weak_from_this(), revision, 0,
                                  [=, &field] { return renderDigit(field, digit.character, size, lettering, scale); }});
                }
            }
        }
        if (whole)
            cache_.keep(key, field.weak_from_this(), picture, Flattened(parts).trimmed());
    }

    double pixelsIn(const DisplayObject& object) const {
        return platform::pixelsIn(object.localBounds(Strokes::Included), placement_.scale);
    }

    /// Tells whether the cache has it.
    bool addCached(const RasterCache::Key& key, std::uint64_t revision) {
        if (addFound(key, revision))
            return true;
        complete_ = false;
        return false;
    }

    /// As `addCached`, for a first look that leaves the cache a chance to find it elsewhere.
    bool addFound(const RasterCache::Key& key, std::uint64_t revision) {
        const auto use = placement_.insideGroup ? RasterCache::Use::InGroup : RasterCache::Use::Shown;
        RasterCache::Place place;
        auto raster = cache_.find(key, revision, use, &place);
        if (!raster)
            return false;
        if (memo_ && use == RasterCache::Use::Shown)
            memo_->foundNow.push_back(place);
        if (!raster->pieces.empty())
            add(std::move(raster));
        return true;
    }

    void add(std::shared_ptr<const Raster> raster) {
        const Transform& world = placement_.toPicture;
        Sprite sprite;
        sprite.opacity = qRound(std::min(placement_.opacity, 1.0) * fullOpacity);
        if (placement_.posed) {
            const double scaleX = placement_.scale.width();
            const double scaleY = placement_.scale.height();
            const QTransform toPicture(world.a / scaleX, world.b / scaleX, world.c / scaleY, world.d / scaleY, world.dx,
                                       world.dy);
            if (!toPicture.isInvertible())
                return;
            sprite.toRaster = toPicture.inverted();
            // Smoothing spreads the outermost pixels by half their size.
            sprite.area = toPicture.mapRect(QRectF(raster->bounds).adjusted(-0.5, -0.5, 0.5, 0.5)).toAlignedRect();
        } else {
            sprite.shift = {qRound(world.dx), qRound(world.dy)};
            sprite.area = raster->bounds.translated(sprite.shift);
        }
        sprite.area &= placement_.window;
        sprite.raster = std::move(raster);
        if (!sprite.area.isEmpty())
            sprites_.push_back(std::move(sprite));
    }

    RasterCache& cache_;
    std::vector<Sprite>& sprites_;
    Placement placement_;
    /// Only for a gathering into the picture's own sprites.
    GatherMemo::Parts* memo_;
    bool complete_ = true;
};

/// Finds the drawings that are not shown. Those in a group with filters are left out, since such a group is always
/// rasterised whole.
class Lookahead final : DisplayVisitor {
public:
    Lookahead(RasterCache& cache, QSizeF scale, bool hidden, bool insideGroup = false,
              std::weak_ptr<const void> pin = {})
        : cache_(cache), scale_(scale), hidden_(hidden), insideGroup_(insideGroup), pin_(std::move(pin)) {}

    void look(const DisplayObject& object) { object.accept(*this); }

private:
    void visit(const Container& container) override {
        for (const auto& child : container.children()) {
            if (child->filters().empty()) {
                Lookahead(cache_, scaleWithin(scale_, *child), hidden_ || !isShown(*child),
                          insideGroup_ || hasEffects(*child), pin_)
                    .look(*child);
            }
        }
    }

    void visit(const Shape& shape) override { orderAhead(shape.drawing()); }

    void visit(const TextField& field) override {
        // Only what the game foresees: any other field may change before it is shown. A numeral is made of digits
        // that are rendered for each field.
        if (!hidden_ || pin_.expired() || field.caret() || numeralOf(field, scale_))
            return;
        const RasterCache::Key key(&field, scale_, ownPicture);
        const std::uint64_t picture = pictureOf(field);
        cache_.orderAhead({key, field.weak_from_this(), picture, pixelsIn(field.localBounds(Strokes::Included), scale_),
                           [copy = copyOf(field), scale = scale_] { return renderText(*copy, scale); }, pin_,
                           textLikeness(field, scale_)},
                          insideGroup_ ? RasterCache::Use::InGroup : RasterCache::Use::Shown);
    }

    void visit(const Bitmap& bitmap) override {
        for (const auto& imprint : bitmap.imprints())
            orderAhead(imprint.drawing);
    }

    void orderAhead(const std::shared_ptr<const Drawing>& drawing) {
        // Most of what it finds was found before, and is not worth an order.
        if (!hidden_ || (pin_.expired() && !cache_.wantsAhead({drawing.get(), scale_}, 0)))
            return;
        RasterCache::Order order = orderOf(drawing, scale_);
        order.pin = pin_;
        cache_.orderAhead(std::move(order), insideGroup_ ? RasterCache::Use::InGroup : RasterCache::Use::Shown);
    }

    RasterCache& cache_;
    QSizeF scale_;
    bool hidden_;
    bool insideGroup_;
    std::weak_ptr<const void> pin_;
};

} // namespace

namespace {

/// Orders ahead what `object` draws, as `from` would show it.
void orderAside(const DisplayObject& object, const Container& from, QSizeF scale, RasterCache& cache,
                std::weak_ptr<const void> pin = {}) {
    if (!object.filters().empty())
        return;
    QSizeF scaled = scaleWithin(scale, object);
    for (const Container* parent = &from; parent->parent(); parent = parent->parent())
        scaled = scaleWithin(scaled, *parent);
    Lookahead(cache, scaled, true, hasEffects(object), std::move(pin)).look(object);
}

} // namespace

void orderUnseen(const Stage& stage, QSizeF scale, RasterCache& cache) {
    Lookahead(cache, scale, false).look(stage.root());
    // Only what would be shown at once if put back: the rest may never be.
    for (const auto& [object, from] : stage.setAside()) {
        if (from->shown())
            orderAside(*object, *from, scale, cache);
    }
    orderForeseen(stage, scale, cache);
}

void orderForeseen(const Stage& stage, QSizeF scale, RasterCache& cache) {
    // Kept while the game holds it, though the art not on show fills the room for it: it will be shown soon.
    for (const auto& [art, within] : stage.foreseen())
        orderAside(*art, *within, scale, cache, art);
}

namespace {

void gatherInRounds(const DisplayObject& root, QSizeF scale, const QRect& window, RasterCache& cache,
                    std::vector<Sprite>& sprites, GatherMemo::Parts* memo) {
    Placement placement = Placement::upright(scale);
    placement.window = window;
    const auto startRound = [&] {
        sprites.clear();
        if (memo)
            memo->startRound();
    };
    // A group is ordered only once its parts are there, so each level of groups takes one more round.
    for (startRound(); !Gatherer(cache, sprites, placement, memo).gatherContent(root); startRound())
        cache.fillOrders();
}

} // namespace

void gatherSprites(const DisplayObject& root, QSizeF scale, const QRect& window, RasterCache& cache,
                   std::vector<Sprite>& sprites) {
    gatherInRounds(root, scale, window, cache, sprites, nullptr);
}

void gatherSprites(const DisplayObject& root, QSizeF scale, const QRect& window, RasterCache& cache,
                   std::vector<Sprite>& sprites, GatherMemo& memo, std::span<const Sprite> spritesBefore) {
    memo.parts->spritesBefore = spritesBefore;
    gatherInRounds(root, scale, window, cache, sprites, memo.parts.get());
    memo.parts->endGathering();
}

} // namespace zingaroo::platform
