/*
 * Turns text fields into rasters. A layout is chosen first, in units of a 100-pixel font: still
 * text is wrapped, shrunk and at last cut to fit, while a field with a caret keeps its size and
 * scrolls. Rendering then makes outlines of the lines, scales them to the screen and paints the
 * relief below the face. Numbers can also be split into digits with a pixel offset each, to be
 * rendered one by one. Two further functions condense what a field shows into a number or a string
 * of bytes for comparison.
 */
#include "platform/paint/text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace zingaroo::platform {
namespace {

// Text is laid out in a large unhinted font and scaled, so that it breaks alike at every resolution.
constexpr int layoutSize = 100;
constexpr double lineSpacing = 1.2 * layoutSize;
// No box holds more, and a server may send any amount.
constexpr qsizetype longestText = 1000;
// In stage units. From this size on it does not show that digits are placed by whole pixels.
constexpr double smallestNumeral = 28;

/// Lines of text in the units of the layout font.
struct Layout {
    QStringList lines;
    // The font size in stage units. Divided by `layoutSize` it converts layout units to stage
    // units: size 30 gives 0.3.
    double size = 0;
    /// Where the line begins, if that is not for its alignment to say.
    std::optional<double> left = {};
    /// Set for an editable field, whose line scrolls.
    std::optional<double> caretX = {};
};

QFont fontOf(const TextStyle& style) {
    QFont font(QString::fromStdString(style.font));
    font.setPixelSize(layoutSize);
    font.setWeight(static_cast<QFont::Weight>(style.weight));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QString shownText(const TextField& field, std::string_view text) {
    const QString plain = QString::fromUtf8(text.data(), std::ssize(text)).left(longestText);
    // One bullet for each code point, so a character stored as a surrogate pair still shows as
    // one.
    return field.masked() ? QString(plain.toUcs4().size(), u'•') : plain;
}

// Fills each line greedily. Runs of spaces shrink to one, an empty paragraph stays as an empty
// line, and a word wider than `width` gets a line of its own that is still too wide, which the
// caller has to deal with.
QStringList wrapped(const QStringList& paragraphs, const QFontMetricsF& metrics, double width) {
    QStringList lines;
    for (const QString& paragraph : paragraphs) {
        QString line;
        for (const QString& word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
            if (!line.isEmpty() && metrics.horizontalAdvance(line + u' ' + word) > width)
                lines += std::exchange(line, word);
            else
                line += line.isEmpty() ? word : u' ' + word;
        }
        lines += line;
    }
    return lines;
}

Layout fitted(const TextField& field, const QFontMetricsF& metrics, QSizeF room) {
    const TextStyle& style = field.style();
    const QStringList paragraphs = shownText(field, field.text()).split(u'\n');
    // Keeps a minimum above the style's size from enlarging the text.
    const double smallest = std::min(style.minimumSize, style.size);
    // Shrinks by 5% a step and ends exactly on the smallest size. From 40 with a minimum of 30 it
    // tries 40, 38, 36.1, about 34.3, 32.6 and 31, then 30.
    for (double size = style.size;; size = std::max(size * 0.95, smallest)) {
        // The font stays the same and the box grows instead. A height of 66 at size 30 is 220
        // layout units, or 1.83 lines; the 0.2 added below lifts that to 2.03, so two lines are
        // allowed.
        const QSizeF space = room * (layoutSize / size);
        QStringList lines = style.wrap ? wrapped(paragraphs, metrics, space.width()) : paragraphs;
        // A single line is never too tall: boxes are often cut close around capitals and digits.
        const auto mostLines = std::max<qsizetype>(1, static_cast<qsizetype>(space.height() / lineSpacing + 0.2));
        const auto tooWide = [&](const QString& line) { return metrics.horizontalAdvance(line) > space.width(); };
        if (lines.size() <= mostLines && std::ranges::none_of(lines, tooWide))
            return {lines, size};
        if (size > smallest)
            continue;
        // Reached only at the smallest size. The ellipsis marks the lines that were dropped and is
        // added before the widths are checked, as it may itself make the line too wide.
        if (lines.size() > mostLines) {
            lines.resize(mostLines);
            lines.back() += u'…';
        }
        for (QString& line : lines)
            line = metrics.elidedText(line, Qt::ElideRight, space.width());
        return {lines, size};
    }
}

Layout scrolled(const TextField& field, std::size_t caret, const QFontMetricsF& metrics, QSizeF room) {
    const double size = field.style().size;
    // The caret is a byte offset into the UTF-8 text and must not lie beyond its end, or `substr`
    // throws. Measuring the shown text makes it right for bullets too.
    const double caretX = metrics.horizontalAdvance(shownText(field, std::string_view(field.text()).substr(0, caret)));
    // The text starts at the left edge until the caret comes within 25 layout units of the right
    // one. With 600 units of room and the caret at 700, the line starts at -125 and the caret
    // shows at 575.
    const double left = std::min(0.0, room.width() * layoutSize / size - caretX - layoutSize / 4.0);
    return {{shownText(field, field.text())}, size, left, left + caretX};
}

double leftOf(Align align, double spare) {
    return align == Align::Left ? 0 : align == Align::Centre ? spare / 2 : spare;
}

/// Draws the outline and the depth by stamping a stroked copy of the letters from their foot up to their face.
void drawRelief(QImage& image, const QTransform& toPixels, const QPainterPath& letters, const TextStyle& style,
                double unit, int depthPixels) {
    const QColor color = QColor::fromRgb(style.outlineColor);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(toPixels);
        painter.fillPath(letters, color);
        // A pen is centred on the outline and half of it falls inside the letter, hence twice the
        // width. Dividing by `unit` gives layout units: a width of 3 at unit 0.5 needs a pen of
        // 12.
        if (style.outlineWidth > 0) {
            painter.strokePath(letters,
                               QPen(color, 2 * style.outlineWidth / unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        }
    }
    // Each stamp doubles the depth reached so far.
    for (int reached = 0; reached < depthPixels;) {
        // A step of at most one more than the depth reached leaves no gap between the copies. A
        // depth of 10 is reached by way of 1, 3 and 7, in four stamps instead of ten.
        const int step = std::min(reached + 1, depthPixels - reached);
        const QImage stamp = image.copy();
        QPainter(&image).drawImage(0, step, stamp);
        reached += step;
    }
}

QBrush faceOf(const TextStyle& style, double baseline, double capHeight) {
    if (!style.lowerColor)
        return QColor::fromRgb(style.color);
    // Runs from the top of the capitals to the baseline. Beyond the two stops the colours stay
    // flat, so descenders have the lower colour throughout.
    QLinearGradient gradient(0, baseline - capHeight, 0, baseline);
    gradient.setColorAt(0.15, QColor::fromRgb(style.color));
    gradient.setColorAt(0.9, QColor::fromRgb(*style.lowerColor));
    return gradient;
}

// The outline takes its width from both sides, but nothing is taken from the height.
QSizeF roomIn(const TextField& field) {
    const Rect box = field.localBounds(Strokes::Included);
    return {box.width - 2 * field.style().outlineWidth, box.height};
}

// Works in three systems: layout units, the field's stage units by way of `unit`, and pixels by
// way of `scale`. Returns an empty raster if there is no ink.
Raster render(const TextField& field, const QFont& font, const Layout& layout, Lettering lettering, QSizeF scale) {
    const TextStyle& style = field.style();
    const Rect box = field.localBounds(Strokes::Included);
    const QFontMetricsF metrics(font);
    const double unit = layout.size / layoutSize;

    // Lines are centred by their capitals, which looks right whatever a face makes of its ascent and descent.
    const double capHeight = metrics.tightBoundingRect(QStringLiteral("H")).height();
    // Centres the block from the top of the first capitals to the last baseline. With a box of 120
    // layout units and capitals of 72, a single line has its baseline at 96, which leaves 24 above
    // and below.
    const double firstBaseline =
        (box.height / unit + capHeight - static_cast<double>(layout.lines.size() - 1) * lineSpacing) / 2;
    const auto baselineOf = [&](std::size_t line) { return firstBaseline + static_cast<double>(line) * lineSpacing; };

    // Lines are kept apart because each has a gradient of its own; the joined path serves for the
    // bounds and the relief. Winding fill keeps overlapping letters solid.
    std::vector<QPainterPath> lines;
    QPainterPath letters;
    letters.setFillRule(Qt::WindingFill);
    for (const QString& text : layout.lines) {
        const double baseline = baselineOf(lines.size());
        const double spare = roomIn(field).width() / unit - metrics.horizontalAdvance(text);
        QPainterPath& line = lines.emplace_back();
        line.setFillRule(Qt::WindingFill);
        line.addText(layout.left.value_or(leftOf(style.align, spare)), baseline, font, text);
        // The caret becomes part of the line's path and so gets the same relief and face as the
        // letters.
        if (layout.caretX)
            line.addRect(*layout.caretX + 2, baseline - 0.9 * layoutSize, 0.08 * layoutSize, 1.1 * layoutSize);
        letters.addPath(line);
    }

    // Scales first, then moves right by the outline's width, which matches the room that `roomIn`
    // takes off at the left.
    const QTransform toField = QTransform::fromTranslate(style.outlineWidth, 0).scale(unit, unit);
    const double margin = style.outlineWidth + 1;
    // Control points enclose the curves, so no ink is missed. The depth is added at the bottom
    // only, as the relief goes downwards.
    QRectF ink = toField.mapRect(letters.controlPointRect()).adjusted(-margin, -margin, margin, margin + style.depth);
    // A scrolled line may be far longer than its box, so it is cut at the sides. Outline and depth
    // may still stand out above and below.
    if (layout.caretX)
        ink &= QRectF(0, ink.top(), box.width, ink.height());
    const QTransform toScreen = QTransform::fromScale(scale.width(), scale.height());
    const QRect area = toScreen.mapRect(ink).toAlignedRect();
    if (letters.isEmpty() || area.isEmpty())
        return {};

    QImage image = freshImage(area.size());
    image.fill(Qt::transparent);
    const QTransform toPixels = toField * toScreen * QTransform::fromTranslate(-area.x(), -area.y());
    // The relief covers the letters' whole shape, so it has to come before the face. Its depth is
    // rounded because stamps move by whole pixels.
    if (lettering != Lettering::Face && (style.outlineWidth > 0 || style.depth > 0))
        drawRelief(image, toPixels, letters, style, unit, qRound(style.depth * scale.height()));
    if (lettering != Lettering::Relief) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(toPixels);
        // Faces come after the relief of all lines, so no line's depth can cover the face of the
        // next.
        for (std::size_t line = 0; line < lines.size(); ++line)
            painter.fillPath(lines[line], faceOf(style, baselineOf(line), capHeight));
    }
    return Raster::trimmed(image, area.topLeft());
}

template <class Value>
void appendBytes(std::string& text, const Value& value) {
    // Takes the value's raw bytes, so it suits only plain values without pointers or padding.
    text.append(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace

// Covers text, masking and caret but neither style nor size, so it can tell apart only states of
// one field. As a hash it may, rarely, be equal for different texts.
std::uint64_t pictureOf(const TextField& field) {
    std::uint64_t picture = std::hash<std::string>()(field.text());
    picture = picture * 31 + static_cast<std::uint64_t>(field.masked());
    // Adding one sets a caret at the very start apart from no caret at all.
    return picture * 31 + (field.caret() ? *field.caret() + 1 : 0);
}

std::string likenessOf(const TextField& field) {
    // Every member of the style, and all else of the field that the rendering reads.
    const TextStyle& style = field.style();
    // Anything that the rendering reads must go in here too, or fields that look different would
    // compare as equal.
    const Rect box = field.localBounds(Strokes::Included);
    std::string likeness;
    for (const double number : {style.size, style.minimumSize, style.outlineWidth, style.depth, box.width, box.height})
        appendBytes(likeness, number);
    for (const int number : {style.weight, static_cast<int>(style.align), static_cast<int>(style.wrap),
                             static_cast<int>(field.masked()), field.caret() ? static_cast<int>(*field.caret()) : -1})
        appendBytes(likeness, number);
    for (const Rgb color : {style.color, style.lowerColor.value_or(0), style.outlineColor})
        appendBytes(likeness, color);
    // Sets a missing lower colour apart from one whose value is 0, as both append the same bytes
    // above.
    appendBytes(likeness, style.lowerColor.has_value());
    // Lengths first, so that no font name and text run into another pair.
    appendBytes(likeness, style.font.size());
    likeness.append(style.font).append(field.text());
    return likeness;
}

// Takes over size, style, text and masking, but not the caret.
std::shared_ptr<const TextField> copyOf(const TextField& field) {
    const Rect box = field.localBounds(Strokes::Included);
    auto copy = std::make_shared<TextField>(box.width, box.height, field.style(), field.text());
    copy->setMasked(field.masked());
    return copy;
}

Raster renderText(const TextField& field, QSizeF scale) {
    const QFont font = fontOf(field.style());
    const QFontMetricsF metrics(font);
    // The caret decides: with one the line keeps its size and scrolls, without one the text is
    // made to fit.
    const Layout layout =
        field.caret() ? scrolled(field, *field.caret(), metrics, roomIn(field)) : fitted(field, metrics, roomIn(field));
    return render(field, font, layout, Lettering::Both, scale);
}

std::optional<Numeral> numeralOf(const TextField& field, QSizeF scale) {
    const TextStyle& style = field.style();
    // Empty text passes this test and ends up as a numeral without digits.
    if (style.size < smallestNumeral || field.caret() ||
        field.text().find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const QFontMetricsF metrics(fontOf(style));
    const Layout layout = fitted(field, metrics, roomIn(field));
    const QString& line = layout.lines.front();
    // The laid out line differs from the text if it was masked or cut, and then its digits cannot
    // be placed singly.
    if (layout.size < smallestNumeral || line.toStdString() != field.text())
        return std::nullopt;

    const double unit = layout.size / layoutSize;
    const double left = leftOf(style.align, roomIn(field).width() / unit - metrics.horizontalAdvance(line));
    Numeral numeral{layout.size, {}};
    for (int count = 0; const char digit : field.text()) {
        // Measured back from its end, so that the kerning before it counts.
        const double before = metrics.horizontalAdvance(line, ++count) - metrics.horizontalAdvance(QLatin1Char(digit));
        // The outline's offset is left out, since `render` already puts it into the digit's
        // raster. At unit 0.5 and 1.5 pixels per unit, a digit 40 layout units in lands at pixel
        // 30.
        numeral.digits.push_back({digit, qRound((left + before) * unit * scale.width())});
    }
    return numeral;
}

Raster renderDigit(const TextField& field, char digit, double size, Lettering lettering, QSizeF scale) {
    // The 0.0 overrules the alignment, so that the digit starts at the field's left and the
    // numeral's offset can simply be added. `size` has to be the numeral's, or the digit will not
    // match the layout that the offsets were measured in.
    return render(field, fontOf(field.style()), {{QString(QLatin1Char(digit))}, size, 0.0}, lettering, scale);
}

} // namespace zingaroo::platform
