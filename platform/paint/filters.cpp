/*
 * Cuts an image into strips, runs the filters and then the colour transform on a copy of each, and
 * gathers the results in one raster. Each filter first takes a blurred copy of the strip's alpha,
 * then recolours the pixels in place by it, so the next filter sees its result. Neighbouring
 * strips overlap by the filters' reach, which is worked out from the same radii and offsets that
 * the filters use: if one changes without the other, seams appear between strips.
 */
#include "platform/paint/filters.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace zingaroo::platform {
namespace {

// Filters work on upright strips of this width, each only as tall as the art in it: most of a line's box is empty.
constexpr int stripWidth = 96;

struct Radius {
    int x;
    int y;
};

// A blur's size is the full width of its window, in units. Half of it is cut to whole pixels: a
// size of 5 at scale 1 gives radius 2, a window of 5 pixels. Below 2 pixels the radius is 0 and
// that direction stays sharp.
Radius radiusOf(const Blur& blur, QSizeF scale) {
    return {static_cast<int>(blur.x * scale.width() / 2), static_cast<int>(blur.y * scale.height() / 2)};
}

// Since y grows downward, 90 degrees at distance 4 and scale 1 gives (0, 4), which is down.
QPoint offsetOf(const BevelFilter& bevel, QSizeF scale) {
    const double radians = bevel.angleDegrees * std::numbers::pi / 180;
    return QPointF(bevel.distance * std::cos(radians) * scale.width(),
                   bevel.distance * std::sin(radians) * scale.height())
        .toPoint();
}

/// How far from a pixel the filters look, all together.
QMargins reachOf(std::span<const Filter> filters, QSizeF scale) {
    QPoint reach;
    for (const Filter& filter : filters) {
        const Blur blur = std::visit([](const auto& each) { return each.blur; }, filter);
        const Radius radius = radiusOf(blur, scale);
        // Each pass spreads the art by another radius, and each filter works on what the last one
        // spread, so the reaches add up: radius 4 in 3 passes needs 12 pixels.
        reach += QPoint(radius.x, radius.y) * blur.passes;
        if (const auto* bevel = std::get_if<BevelFilter>(&filter)) {
            const QPoint offset = offsetOf(*bevel, scale);
            reach += QPoint(std::abs(offset.x()), std::abs(offset.y()));
        }
    }
    return {reach.x(), reach.y(), reach.x(), reach.y()};
}

QRgb* rowOf(QImage& image, int y) {
    return reinterpret_cast<QRgb*>(image.scanLine(y));
}

/// The blurred alpha channel of an image, from 0 to 1, and 0 all around it.
class Coverage {
public:
    // The alpha is copied before anything is drawn, so a filter can write to the image while it
    // still reads the coverage.
    Coverage(QImage& image, const Blur& blur, QSizeF scale) : width_(image.width()), height_(image.height()) {
        values_.reserve(index(0, height_));
        for (int y = 0; y < height_; ++y) {
            for (const QRgb pixel : std::span(rowOf(image, y), static_cast<std::size_t>(width_)))
                values_.push_back(static_cast<float>(qAlpha(pixel)) / 255);
        }
        const Radius radius = radiusOf(blur, scale);
        std::vector<float> turned(values_.size());
        for (int pass = 0; pass < blur.passes; ++pass) {
            // The first call blurs along x and leaves the image turned; the second blurs along y
            // and turns it back, so each pass ends upright in values_.
            blurRowsAndTurn(values_, turned, width_, height_, radius.x);
            blurRowsAndTurn(turned, values_, height_, width_, radius.y);
        }
    }

    float at(int x, int y) const { return x < 0 || y < 0 || x >= width_ || y >= height_ ? 0 : values_[index(x, y)]; }

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    /// Writing rows as columns lets the one routine blur both ways.
    static void blurRowsAndTurn(const std::vector<float>& from, std::vector<float>& to, std::ptrdiff_t length,
                                std::ptrdiff_t rows, int radius) {
        // The divisor stays the whole window even at the ends of a row, which makes what lies
        // beyond count as 0.
        const float share = 1 / static_cast<float>(2 * radius + 1);
        for (std::ptrdiff_t row = 0; row < rows; ++row) {
            const float* in = from.data() + row * length;
            float* out = to.data() + row;
            float sum = 0;
            // A running sum makes the cost independent of the radius. It starts early to fill the
            // window before the first output: with radius 1, the row 1, 0, 0, 0 becomes 1/3, 1/3,
            // 0, 0.
            for (std::ptrdiff_t i = -radius; i < length; ++i) {
                if (i + radius < length)
                    sum += in[i + radius];
                if (i >= 0)
                    out[i * rows] = sum * share;
                if (i >= radius)
                    sum -= in[i - radius];
            }
        }
    }

    int width_;
    int height_;
    std::vector<float> values_;
};

/// `keep` of a premultiplied pixel plus `add` of an opaque colour, both from 0 to 1.
QRgb mix(QRgb pixel, double keep, Rgb color, double add) {
    const auto channel = [&](int own, int added) { return qRound(own * keep + added * add); };
    return qRgba(channel(qRed(pixel), qRed(color)), channel(qGreen(pixel), qGreen(color)),
                 channel(qBlue(pixel), qBlue(color)), channel(qAlpha(pixel), 255));
}

// The glow goes beneath the art, filling only what its alpha leaves open: at alpha 55 a halo of
// 0.5 adds half of the remaining 200, giving 155. Opaque pixels stay as they are.
void apply(QImage& image, const GlowFilter& glow, QSizeF scale) {
    const Coverage coverage(image, glow.blur, scale);
    for (int y = 0; y < image.height(); ++y) {
        QRgb* row = rowOf(image, y);
        for (int x = 0, width = image.width(); x < width; ++x) {
            const double halo = std::min(coverage.at(x, y) * glow.strength, 1.0) * glow.alpha;
            // A fainter halo would add at most 0.255 to a channel, which rounds away.
            if (halo > 0.001)
                row[x] = mix(row[x], 1, glow.color, halo * (255 - qAlpha(row[x])) / 255);
        }
    }
}

void apply(QImage& image, const BevelFilter& bevel, QSizeF scale) {
    const Coverage coverage(image, bevel.blur, scale);
    const QPoint light = offsetOf(bevel, scale);
    for (int y = 0; y < image.height(); ++y) {
        QRgb* row = rowOf(image, y);
        for (int x = 0, width = image.width(); x < width; ++x) {
            // The bevel colours just the object itself, never the empty pixels around it.
            if (row[x] == 0)
                continue;
            // An edge faces the light where there is more of the object behind it than before it.
            const double slope = coverage.at(x + light.x(), y + light.y()) - coverage.at(x - light.x(), y - light.y());
            const bool lit = slope > 0;
            const double amount =
                std::min(std::abs(slope) * bevel.strength, 1.0) * (lit ? bevel.highlightAlpha : bevel.shadowAlpha);
            // Alpha is kept, since what is taken away is added again: at alpha 200 and amount
            // 0.25, 150 + 50.
            row[x] =
                mix(row[x], 1 - amount, lit ? bevel.highlightColor : bevel.shadowColor, amount * qAlpha(row[x]) / 255);
        }
    }
}

void apply(QImage& image, const ColorTransform& colors) {
    if (!colors.color || image.isNull())
        return;
    QPainter painter(&image);
    // SourceIn replaces the colour and keeps each pixel's alpha.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), QColor::fromRgb(*colors.color));
}

} // namespace

Raster applyEffects(QImage image, QPoint at, std::span<const Filter> filters, const ColorTransform& colors,
                    QSizeF scale) {
    if (filters.empty()) {
        apply(image, colors);
        return Raster::trimmed(image, at);
    }
    const QMargins reach = reachOf(filters, scale);
    Raster raster;
    // The strips begin left of the image and end right of it, because filters can paint that far
    // outside.
    for (int left = -reach.left(); left < image.width() + reach.right(); left += stripWidth) {
        const QRect strip = QRect(left, 0, stripWidth, image.height()) + reach;
        const QRect ink = inkIn(image, strip & image.rect());
        if (ink.isEmpty())
            continue;
        // Beyond the ink's reach the filters change nothing, so that part is not worked on.
        const QRect area = (ink + reach) & strip;
        // Where the area extends past the image, the copy is transparent, which gives the filters
        // room.
        QImage work = image.copy(area);
        for (const Filter& filter : filters)
            std::visit([&](const auto& each) { apply(work, each, scale); }, filter);
        apply(work, colors);
        // The last rectangle marks the strip's own columns within the copy, without the overlap.
        // With reach 12, the strip at 84 has a copy from 72 at the earliest, and its own part then
        // starts at column 12.
        raster.add(work, at + area.topLeft(), QRect(left - area.left(), 0, stripWidth, work.height()) & work.rect());
    }
    return raster;
}

} // namespace zingaroo::platform
