/*
 * Turns a tree of display objects into a flat list of sprites, from the bottom up, and paints such
 * lists. A visitor walks the tree with the placement inherited from the parents. Rasters come from
 * the cache or are rendered into it at the current scale, while position, opacity and window go
 * into the sprite and not into the cache key. An object with effects is first flattened by a
 * nested visitor into one raster, which then becomes a single sprite.
 */
#include "platform/paint/sprites.h"

#include "platform/paint/filters.h"
#include "platform/paint/svg.h"
#include "platform/paint/text.h"
#include "runtime/display/bitmap.h"
#include "runtime/display/container.h"

#include <QPainter>

namespace zingaroo::platform {
namespace {

const QRect everywhere(-1'000'000, -1'000'000, 2'000'000, 2'000'000);

// Art that goes into a group's raster is kept by itself too only if small: a backdrop would be held twice.
constexpr qsizetype largestPartKept = qsizetype{1} << 19;

QRectF toQt(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

// Alpha does not count as an effect here, since it is multiplied down into the opacity of each
// sprite.
bool hasEffects(const DisplayObject& object) {
    return object.cacheAsBitmap() || object.colorTransform().color || !object.filters().empty();
}

/// What an object inherits from its parents.
struct Placement {
    Transform toPicture;
    /// Pixels per unit, poses aside.
    QSizeF scale;
    QRect window = everywhere;
    double opacity = 1;
    bool posed = false;

    // Matrix and scale agree here. Until a pose comes in they stay in step, which is why an
    // unposed raster needs only to be moved.
    static Placement upright(QSizeF scale) { return {{.a = scale.width(), .d = scale.height()}, scale}; }
};

// The placement never changes during a visitor's life: each child or imprint gets a visitor of its
// own that appends to the same list. Cache and list are held by reference and must outlive it.
class Gatherer final : DisplayVisitor {
public:
    Gatherer(RasterCache& cache, std::vector<Sprite>& sprites, const Placement& placement, bool insideGroup)
        : cache_(cache), sprites_(sprites), placement_(placement), insideGroup_(insideGroup) {}

    /// Takes what the object draws, without its own placement and effects.
    void gatherContent(const DisplayObject& object) { object.accept(*this); }

private:
    void visit(const Container& container) override {
        // The order of the children is the drawing order, so later ones end up on top. A child
        // that is skipped takes all it holds with it.
        for (const auto& child : container.children()) {
            if (child->visible() && child->present() && child->alpha() > 0)
                gatherChild(*child);
        }
    }

    void visit(const Shape& shape) override { addDrawing(shape.drawing()); }

    void visit(const TextField& field) override {
        add(cached({&field, placement_.scale}, field, field.revision(),
                   [&] { return renderText(field, placement_.scale); }));
    }

    void visit(const Bitmap& bitmap) override {
        for (const auto& [drawing, transform] : bitmap.imprints()) {
            Placement placement = placement_;
            placement.toPicture = transform.then(placement_.toPicture);
            // The raster is still made at the placement's scale, so an imprint's own scaling has
            // to happen while drawing. At 1.5 pixels per unit, an imprint with `a` = 2 gives a
            // matrix entry of 3, and `add` divides it by 1.5 to draw the raster at double size.
            placement.posed = placement.posed || transform.a != 1 || transform.d != 1;
            Gatherer(cache_, sprites_, placement, insideGroup_).addDrawing(drawing);
        }
    }

    void gatherChild(const DisplayObject& child) {
        // The scale is tracked beside the matrix because rasters are rendered at it. A pose goes
        // into the matrix alone and marks everything below the child as posed.
        Placement placement{
            .toPicture = child.toParent().then(placement_.toPicture),
            .scale = {placement_.scale.width() * child.scale().x, placement_.scale.height() * child.scale().y},
            .window = placement_.window,
            .opacity = placement_.opacity * child.alpha(),
            .posed = placement_.posed || child.pose() != Pose{},
        };
        // The window is in the child's own coordinates, hence the mapping by the child's matrix.
        // Intersecting means that nested windows can only narrow the view.
        if (const auto& window = child.scrollWindow())
            placement.window &= toQt(placement.toPicture.map(*window)).toRect();

        Gatherer inner(cache_, sprites_, placement, insideGroup_);
        if (hasEffects(child))
            inner.addGroup(child);
        else
            inner.gatherContent(child);
    }

    void addDrawing(const std::shared_ptr<const Drawing>& drawing) {
        // Keyed by the drawing and not by the object that shows it, so objects that share a
        // drawing at one scale share its raster.
        const RasterCache::Key key(drawing.get(), placement_.scale);
        auto raster = cache_.find(key, 0);
        if (!raster) {
            const QTransform toPixels = QTransform::fromScale(placement_.scale.width(), placement_.scale.height());
            const QRect area = pixelsOf(toPixels.mapRect(toQt(drawing->bounds)));
            raster = std::make_shared<Raster>(Raster::trimmed(renderSvg(drawing->svg, toPixels, area), area.topLeft()));
            // Inside a group the limit is 524,288 bytes. A larger part is still drawn, but this
            // lookup does not leave it in the cache.
            if (!insideGroup_ || raster->bytes <= largestPartKept)
                cache_.keep(key, drawing, 0, raster);
        }
        add(std::move(raster));
    }

    void addGroup(const DisplayObject& group) {
        // The `true` keeps this raster apart from the plain one of the same object: a text field
        // with a filter needs both at one scale.
        add(cached({&group, placement_.scale, true}, group, group.revision(), [&] { return flatten(group); }));
    }

    Raster flatten(const DisplayObject& group) {
        std::vector<Sprite> parts;
        // Parts are gathered without the group's position, opacity, window or pose, so the raster
        // does not depend on where the group stands. `add` applies those afterwards to the whole.
        Gatherer(cache_, parts, Placement::upright(placement_.scale), true).gatherContent(group);
        QRect area;
        for (const Sprite& part : parts)
            area |= part.area;
        // The empty raster is cached like any other, and `add` makes no sprite of it.
        if (area.isEmpty())
            return {};

        QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The scope ends the painter before the image is read below.
            QPainter painter(&image);
            drawSprites(painter, parts, area, area.topLeft());
        }
        Raster raster = group.filters().empty()
                            ? Raster::trimmed(image, area.topLeft())
                            : applyFilters(image, area.topLeft(), group.filters(), placement_.scale);
        // Comes after the filters, so that what they add is tinted as well.
        if (const auto& tint = group.colorTransform().color) {
            for (Raster::Piece& piece : raster.pieces)
                applyTint(piece.image, *tint);
        }
        return raster;
    }

    template <class Render>
    std::shared_ptr<const Raster> cached(const RasterCache::Key& key, const DisplayObject& source,
                                         std::uint64_t revision, Render render) {
        // `render` runs only if the cache has nothing for this key and revision. The cache is
        // handed a weak pointer to the source, which requires the object to be owned by a shared
        // pointer.
        auto raster = cache_.find(key, revision);
        if (!raster) {
            raster = std::make_shared<Raster>(render());
            cache_.keep(key, source.weak_from_this(), revision, raster);
        }
        return raster;
    }

    void add(std::shared_ptr<const Raster> raster) {
        if (raster->pieces.empty())
            return;
        const Transform& world = placement_.toPicture;
        const double scaleX = placement_.scale.width();
        const double scaleY = placement_.scale.height();
        // The matrix maps units to pixels, but the raster is already in scaled pixels, so the
        // scale is divided out again. Unposed art is rounded to whole pixels instead, which spares
        // it any resampling: an offset of 10.4 becomes 10.
        const QTransform transform = placement_.posed ? QTransform(world.a / scaleX, world.b / scaleX, world.c / scaleY,
                                                                   world.d / scaleY, world.dx, world.dy)
                                                      : QTransform::fromTranslate(qRound(world.dx), qRound(world.dy));
        // Rounded outwards, so that pixels covered only in part still belong to the area.
        const QRect area = transform.mapRect(QRectF(raster->bounds)).toAlignedRect() & placement_.window;
        if (!area.isEmpty())
            sprites_.push_back({std::move(raster), transform, placement_.opacity, area});
    }

    RasterCache& cache_;
    std::vector<Sprite>& sprites_;
    Placement placement_;
    bool insideGroup_;
};

// Qt orders the types by complexity, so this accepts the identity and translations and turns down
// scaling, rotation and shearing.
bool onlyMoves(const QTransform& transform) {
    return transform.type() <= QTransform::TxTranslate;
}

} // namespace

bool Sprite::hides(const QRect& rect) const {
    return raster->opaque && opacity == 1 && onlyMoves(transform) && area.contains(rect);
}

void gatherSprites(const DisplayObject& root, QSizeF scale, const QRect& window, RasterCache& cache,
                   std::vector<Sprite>& sprites) {
    Placement placement = Placement::upright(scale);
    placement.window = window;
    // Only the content is gathered: the root's own transform, alpha and effects play no part.
    Gatherer(cache, sprites, placement, false).gatherContent(root);
}

void drawSprites(QPainter& painter, std::span<const Sprite> sprites, const QRect& rect, QPoint origin) {
    for (const Sprite& sprite : sprites) {
        const QRect visible = sprite.area & rect;
        if (visible.isEmpty())
            continue;
        painter.setOpacity(sprite.opacity);
        if (onlyMoves(sprite.transform)) {
            // Copying without blending is right only where the sprite covers all of `visible` with
            // opaque pixels, and that is what `hides` checks.
            painter.setCompositionMode(sprite.hides(visible) ? QPainter::CompositionMode_Source
                                                             : QPainter::CompositionMode_SourceOver);
            const QPoint shift = sprite.transform.map(QPoint());
            for (const Raster::Piece& piece : sprite.raster->pieces) {
                // Picture coordinates are turned back into the piece's own for the source. With a
                // piece at column 5 and a shift of 10 it lies at 15; if the visible part starts at
                // 20, copying starts at the piece's column 5.
                const QRect placed = piece.rect().translated(shift);
                if (const QRect part = placed & visible; !part.isEmpty())
                    painter.drawImage(part.topLeft() - origin, piece.image, part.translated(-placed.topLeft()));
            }
        } else {
            painter.save();
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            // Must precede the transform, since the clip is given in the picture's pixels and
            // would otherwise be posed along with the art.
            painter.setClipRect(visible.translated(-origin));
            painter.setTransform(sprite.transform * QTransform::fromTranslate(-origin.x(), -origin.y()));
            for (const Raster::Piece& piece : sprite.raster->pieces)
                painter.drawImage(piece.at, piece.image);
            painter.restore();
        }
    }
}

} // namespace zingaroo::platform
