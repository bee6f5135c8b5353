#include "platform/paint/blend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// The compiler makes each loop once more for the wider registers of newer processors, and picks one at the start.
#ifdef __x86_64__
#define ZINGAROO_PER_PROCESSOR [[gnu::target_clones("avx2", "default")]]
#else
#define ZINGAROO_PER_PROCESSOR
#endif

// How a wide vector is passed depends on the processor, which is why all that take or give one are always inlined.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace zingaroo::platform {
namespace {

constexpr int lanes = 8;
using Pixels [[gnu::vector_size(4 * lanes)]] = std::uint32_t;
using Places [[gnu::vector_size(4 * lanes)]] = std::int32_t;
/// Two channels of each pixel, with room to be multiplied.
using Channels [[gnu::vector_size(4 * lanes)]] = std::uint16_t;
/// Half as many pixels, each with its right neighbour.
using Pairs [[gnu::vector_size(4 * lanes)]] = std::uint64_t;

constexpr int fractionBits = 16;
/// In pixels of the piece; what lies further off cannot be reached with that many bits of fraction.
constexpr double furthestPlace = 30'000;

template <class Value>
[[gnu::always_inline]] inline Value load(const QRgb* from) {
    Value value;
    std::memcpy(&value, from, sizeof value);
    return value;
}

[[gnu::always_inline]] inline void store(QRgb* to, const Pixels& pixels) {
    std::memcpy(to, &pixels, sizeof pixels);
}

/// One factor per pixel, for both of its channels.
[[gnu::always_inline]] inline Channels spread(const Pixels& factors) {
    return Channels(factors | factors << 16);
}

/// Every channel times `factors` / 255, rounded.
[[gnu::always_inline]] inline Pixels scaled(const Pixels& pixels, const Channels& factors) {
    const Channels low = (Channels(pixels) & 0xFF) * factors + 128;
    const Channels high = (Channels(pixels) >> 8) * factors + 128;
    return Pixels(((low + (low >> 8)) >> 8) | ((high + (high >> 8)) & 0xFF00));
}

[[gnu::always_inline]] inline Pixels over(const Pixels& source, int opacity, const Pixels& beneath) {
    const Pixels faded =
        opacity == fullOpacity ? source : scaled(source, Channels{} + static_cast<std::uint16_t>(opacity));
    return faded + scaled(beneath, spread(~faded >> 24));
}

/// From `first` toward `second` by `shares` / 256.
[[gnu::always_inline]] inline Pixels between(const Pixels& first, const Pixels& second, const Channels& shares) {
    const Channels rest = 256 - shares;
    const Channels low = (Channels(first) & 0xFF) * rest + (Channels(second) & 0xFF) * shares + 128;
    const Channels high = (Channels(first) >> 8) * rest + (Channels(second) >> 8) * shares + 128;
    return Pixels((low >> 8) | (high & 0xFF00));
}

/// Blends `count` pixels onto a row. `source(column)` gives those from that column on, and may be asked for a column
/// up to a vector's length before the first.
template <class Source>
[[gnu::always_inline]] inline void blendRow(QRgb* row, int count, int opacity, const Source& source) {
    if (count >= lanes) {
        // The last vector overlaps the one before it, so it is worked out before that is stored.
        const Pixels last = over(source(count - lanes), opacity, load<Pixels>(row + count - lanes));
        for (int column = 0; column < count - lanes; column += lanes)
            store(row + column, over(source(column), opacity, load<Pixels>(row + column)));
        store(row + count - lanes, last);
    } else if (count > 0) {
        QRgb few[lanes] = {};
        std::copy_n(row, count, few + lanes - count);
        store(few, over(source(count - lanes), opacity, load<Pixels>(few)));
        std::copy_n(few + lanes - count, count, row);
    }
}

struct PlainSource {
    const QRgb* pixels;

    [[gnu::always_inline]] Pixels operator()(int column) const { return load<Pixels>(pixels + column); }
};

/// Samples a piece bilinearly along a line. Places are in its pixels, with a fraction.
struct SampledSource {
    const QRgb* pixels;
    int stride;
    QPoint last;
    QPoint start;
    QPoint step;

    [[gnu::always_inline]] Pixels operator()(int column) const {
        const Places columns = Places{0, 1, 2, 3, 4, 5, 6, 7} + column;
        const Places x = onPiece(start.x() + columns * step.x(), last.x());
        const Places y = onPiece(start.y() + columns * step.y(), last.y());
        const Places offsets = (y >> fractionBits) * stride + (x >> fractionBits);
        const Channels across = sharesOf(x);
        return between(alongRow(pixels, offsets, across), alongRow(pixels + stride, offsets, across), sharesOf(y));
    }

    /// What lies beyond the piece is taken from its transparent border.
    [[gnu::always_inline]] static Places onPiece(const Places& places, int highest) {
        constexpr int lowest = -(1 << fractionBits);
        const Places raised = places < lowest ? lowest : places;
        return raised > highest ? highest : raised;
    }

    [[gnu::always_inline]] static Channels sharesOf(const Places& places) {
        return spread(Pixels(places) >> (fractionBits - 8) & 0xFF);
    }

    [[gnu::always_inline]] static Pixels alongRow(const QRgb* row, const Places& offsets, const Channels& shares) {
        const auto pair = [&](int lane) { return load<std::uint64_t>(row + offsets[lane]); };
        // In the order that keeps the shuffles within the halves of a register.
        const auto first = Pixels(Pairs{pair(0), pair(1), pair(4), pair(5)});
        const auto second = Pixels(Pairs{pair(2), pair(3), pair(6), pair(7)});
        return between(__builtin_shufflevector(first, second, 0, 2, 8, 10, 4, 6, 12, 14),
                       __builtin_shufflevector(first, second, 1, 3, 9, 11, 5, 7, 13, 15), shares);
    }
};

std::int64_t withFraction(double value) {
    return std::llround(value * (1 << fractionBits));
}

/// Narrows the columns from `begin` to `end` to about those at which `start + column * step` is near 0 to `size`.
void keepOnPiece(int& begin, int& end, std::int64_t start, std::int64_t step, int size) {
    const auto toLow = static_cast<double>(-(1 << fractionBits) - start);
    const auto toHigh = static_cast<double>((std::int64_t{size} << fractionBits) - start);
    if (step == 0) {
        end = toLow > 0 || toHigh < 0 ? begin : end;
        return;
    }
    const auto columnAt = [&](double distance) {
        return static_cast<int>(std::clamp<double>(distance / static_cast<double>(step) + 1, begin, end));
    };
    std::tie(begin, end) = std::minmax({columnAt(toLow), columnAt(toHigh)});
}

} // namespace

ZINGAROO_PER_PROCESSOR void drawMoved(const Surface& surface, const QRect& area, const Piece& piece, QPoint shift,
                                      int opacity) {
    const QRect placed = piece.rect().translated(shift);
    const QRect part = placed & area;
    const int left = part.left() - placed.left();
    const int right = left + part.width();
    for (int y = part.top(); y <= part.bottom(); ++y) {
        const Piece::Row& row = piece.row(y - placed.top());
        const int begin = std::clamp(row.inkBegin, left, right);
        const int end = std::clamp(row.inkEnd, left, right);
        const int solidBegin = opacity == fullOpacity ? std::clamp(row.solidBegin, begin, end) : end;
        const int solidEnd = std::clamp(row.solidEnd, solidBegin, end);

        const QRgb* from = piece.pixels(y - placed.top());
        const auto to = [&](int column) { return surface.at(placed.left() + column, y); };
        blendRow(to(begin), solidBegin - begin, opacity, PlainSource{from + begin});
        std::copy(from + solidBegin, from + solidEnd, to(solidBegin));
        blendRow(to(solidEnd), end - solidEnd, opacity, PlainSource{from + solidEnd});
    }
}

ZINGAROO_PER_PROCESSOR void drawPosed(const Surface& surface, const QRect& area, const Piece& piece,
                                      const QTransform& toPiece, int opacity) {
    const QSize size = piece.rect().size();
    // A piece squeezed this thin is not to be seen.
    if (std::max(std::abs(toPiece.m11()), std::abs(toPiece.m12())) * lanes + std::max(size.width(), size.height()) >
        furthestPlace)
        return;
    const QPoint step(static_cast<int>(withFraction(toPiece.m11())), static_cast<int>(withFraction(toPiece.m12())));
    const QPoint last(size.width() << fractionBits, size.height() << fractionBits);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // Counted from the picture's edge and not the area's, so that the rounding is the same for every area.
        const QPointF edge = toPiece.map(QPointF(0.5, y + 0.5)) - QPointF(0.5, 0.5) - piece.rect().topLeft();
        const std::int64_t edgeX = withFraction(edge.x());
        const std::int64_t edgeY = withFraction(edge.y());
        int begin = area.left();
        int end = area.right() + 1;
        keepOnPiece(begin, end, edgeX, step.x(), size.width());
        keepOnPiece(begin, end, edgeY, step.y(), size.height());

        const QPoint start(static_cast<int>(edgeX + std::int64_t{begin} * step.x()),
                           static_cast<int>(edgeY + std::int64_t{begin} * step.y()));
        blendRow(surface.at(begin, y), end - begin, opacity,
                 SampledSource{piece.pixels(0), static_cast<int>(piece.stride()), last, start, step});
    }
}

} // namespace zingaroo::platform
