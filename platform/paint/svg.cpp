/*
 * Renders SVG by first rewriting the source into a form that Qt's SVG renderer takes. The
 * rewriting copies elements and attributes from an XML reader to a writer and replaces each text
 * with a path of its letter outlines. The result is then painted through the caller's transform
 * onto an image that holds just the wanted pixels.
 */
#include "platform/paint/svg.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace zingaroo::platform {
namespace {

// Outlines are taken from a large font and scaled, since pixel sizes are whole numbers.
constexpr int outlinePixelSize = 200;

QPainterPath textOutline(const QXmlStreamAttributes& attributes, const QString& text) {
    const double scale = attributes.value("font-size").toDouble() / outlinePixelSize;
    const QStringView weight = attributes.value("font-weight");

    QFont font(attributes.value("font-family").toString());
    font.setPixelSize(outlinePixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    if (!weight.isEmpty())
        font.setWeight(weight == u"bold" ? QFont::Bold : static_cast<QFont::Weight>(weight.toInt()));
    // The outline is scaled down later, so the spacing is scaled up here. At font size 30 the
    // scale is 0.15, and a spacing of 3 is set as 20.
    if (attributes.hasAttribute("letter-spacing"))
        font.setLetterSpacing(QFont::AbsoluteSpacing, attributes.value("letter-spacing").toDouble() / scale);

    QPainterPath outline;
    outline.addText(0, 0, font, text);
    const QRectF ink = outline.boundingRect();
    const QStringView anchor = attributes.value("text-anchor");
    // Middle and end go by the ink of the letters, not by their advance, while the start is the
    // pen's origin.
    const double anchorX = anchor == u"middle" ? ink.center().x() : anchor == u"end" ? ink.right() : 0;
    // The steps apply from last to first: the anchor shift in the large font's units, then the
    // scaling, then the move to `x` and `y`.
    return QTransform::fromTranslate(attributes.value("x").toDouble(), attributes.value("y").toDouble())
        .scale(scale, scale)
        .translate(-anchorX, 0)
        .map(outline);
}

QString pathData(const QPainterPath& path) {
    QString data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        // Every subpath but the first has to close the one before it.
        if (element.isMoveTo())
            data += i == 0 ? u"M" : u"ZM";
        else if (element.isLineTo())
            data += u'L';
        else if (element.isCurveTo())
            data += u'C';
        // A curve is stored as three elements, of which only the first counts as a curve. The
        // other two match no branch and add just their coordinates, which completes the `C`
        // command.
        data += QString::number(element.x, 'f', 2) + u' ' + QString::number(element.y, 'f', 2) + u' ';
    }
    return data + u'Z';
}

/// Rewrites a drawing as plain SVG Tiny, its texts as paths.
QByteArray toSvgTiny(const QByteArray& source) {
    QByteArray expanded;
    QXmlStreamReader reader(source);
    // Keeps prefixed names such as `xlink:href` as they are written.
    reader.setNamespaceProcessing(false);
    QXmlStreamWriter writer(&expanded);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement())
            writer.writeEndElement();
        // Character data, comments and the like are dropped, so only the content of a `<text>`
        // survives, as its path.
        if (!reader.isStartElement())
            continue;

        const QXmlStreamAttributes attributes = reader.attributes();
        const bool isText = reader.qualifiedName() == u"text";
        const bool isRoot = reader.qualifiedName() == u"svg";
        writer.writeStartElement(isText ? QStringLiteral("path") : reader.qualifiedName().toString());
        if (isRoot && !attributes.hasAttribute("xmlns:xlink"))
            writer.writeAttribute("xmlns:xlink", "http://www.w3.org/1999/xlink");
        for (const QXmlStreamAttribute& attribute : attributes) {
            // SVG Tiny knows a link only by its older name.
            const QString name = attribute.qualifiedName().toString();
            writer.writeAttribute(name == u"href" ? QStringLiteral("xlink:href") : name, attribute.value().toString());
        }
        if (isText) {
            writer.writeAttribute("fill-rule", "nonzero");
            // Reading the text consumes its end tag, so the element is closed here and not by the
            // branch above. A child element inside the text is a reader error, which makes the
            // whole drawing unreadable.
            writer.writeAttribute("d", pathData(textOutline(attributes, reader.readElementText())));
            writer.writeEndElement();
        }
    }
    // Empty data makes the renderer invalid, which is how broken XML reaches the caller as a
    // failure.
    return reader.hasError() ? QByteArray() : expanded;
}

} // namespace

QImage renderSvg(std::string_view source, const QTransform& toPixels, const QRect& area) {
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    return renderSvgOnto(image, area.topLeft(), source, toPixels, area) ? image : QImage();
}

bool renderSvgOnto(QImage& image, QPoint at, std::string_view source, const QTransform& toPixels, const QRect& area) {
    image.fill(Qt::transparent);
    // The bytes are not copied, so `source` must stay alive during the call.
    QSvgRenderer renderer(toSvgTiny(QByteArray::fromRawData(source.data(), std::ssize(source))));
    // An image without pixels counts as a failure too, even if the drawing is sound.
    if (!renderer.isValid() || image.isNull())
        return false;

    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(-at);
    // Set while the painter still works in the picture's pixels. The transform that follows is
    // combined with the translation and does not replace it.
    painter.setClipRect(area);
    painter.setTransform(toPixels, true);
    // Drawing into the viewBox's own rectangle keeps one drawing unit equal to one unit of
    // `toPixels`.
    renderer.render(&painter, renderer.viewBoxF());
    return true;
}

} // namespace zingaroo::platform
