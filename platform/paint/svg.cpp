#include "platform/paint/svg.h"

#include <QBuffer>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>

namespace zingaroo::platform {
namespace {

// The emoji font holds bitmaps of exactly this size; any other size is scaled badly by the font engine.
constexpr int emojiPixelSize = 109;
constexpr QSize emojiImageSize(136, 128);
constexpr std::string_view emojiScheme = "emoji:";

// Outlines are taken from a large font and scaled, since pixel sizes are whole numbers.
constexpr int outlinePixelSize = 200;

QString emojiDataUri(QStringView codePoints) {
    QString glyph;
    for (const QStringView digits : codePoints.split(u'-')) {
        const char32_t codePoint = digits.toUInt(nullptr, 16);
        glyph += QString::fromUcs4(&codePoint, 1);
    }
    QFont font(QStringLiteral("Noto Color Emoji"));
    font.setPixelSize(emojiPixelSize);

    QImage image(emojiImageSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.drawText(image.rect(), Qt::AlignCenter, glyph);
    }
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    image.save(&png, "PNG", /*quality: uncompressed*/ 100);
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.data().toBase64());
}

QPainterPath textOutline(const QXmlStreamAttributes& attributes, const QString& text) {
    const double scale = attributes.value("font-size").toDouble() / outlinePixelSize;
    const QStringView weight = attributes.value("font-weight");

    QFont font(attributes.value("font-family").toString());
    font.setPixelSize(outlinePixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    if (!weight.isEmpty())
        font.setWeight(weight == u"bold" ? QFont::Bold : static_cast<QFont::Weight>(weight.toInt()));
    if (attributes.hasAttribute("letter-spacing"))
        font.setLetterSpacing(QFont::AbsoluteSpacing, attributes.value("letter-spacing").toDouble() / scale);

    QPainterPath outline;
    outline.addText(0, 0, font, text);
    const QRectF ink = outline.boundingRect();
    const QStringView anchor = attributes.value("text-anchor");
    const double anchorX = anchor == u"middle" ? ink.center().x() : anchor == u"end" ? ink.right() : 0;
    return QTransform::fromTranslate(attributes.value("x").toDouble(), attributes.value("y").toDouble())
        .scale(scale, scale)
        .translate(-anchorX, 0)
        .map(outline);
}

QString pathData(const QPainterPath& path) {
    QString data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isMoveTo())
            data += i == 0 ? u"M" : u"ZM";
        else if (element.isLineTo())
            data += u'L';
        else if (element.isCurveTo())
            data += u'C';
        data += QString::number(element.x, 'f', 2) + u' ' + QString::number(element.y, 'f', 2) + u' ';
    }
    return data + u'Z';
}

/// Rewrites the two additions as plain SVG Tiny.
QByteArray expandAdditions(const QByteArray& source) {
    QByteArray expanded;
    QXmlStreamReader reader(source);
    reader.setNamespaceProcessing(false);
    QXmlStreamWriter writer(&expanded);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement())
            writer.writeEndElement();
        if (!reader.isStartElement())
            continue;

        const QXmlStreamAttributes attributes = reader.attributes();
        const bool isText = reader.qualifiedName() == u"text";
        const bool isRoot = reader.qualifiedName() == u"svg";
        writer.writeStartElement(isText ? QStringLiteral("path") : reader.qualifiedName().toString());
        if (isRoot && !attributes.hasAttribute("xmlns:xlink"))
            writer.writeAttribute("xmlns:xlink", "http://www.w3.org/1999/xlink");
        for (const QXmlStreamAttribute& attribute : attributes) {
            const QStringView value = attribute.value();
            if (!attribute.qualifiedName().endsWith(u"href"))
                writer.writeAttribute(attribute.qualifiedName().toString(), value.toString());
            else if (value.startsWith(QLatin1String(emojiScheme.data())))
                writer.writeAttribute("xlink:href", emojiDataUri(value.mid(emojiScheme.size())));
            else
                writer.writeAttribute("xlink:href", value.toString());
        }
        if (isText) {
            writer.writeAttribute("fill-rule", "nonzero");
            writer.writeAttribute("d", pathData(textOutline(attributes, reader.readElementText())));
            writer.writeEndElement();
        }
    }
    return reader.hasError() ? QByteArray() : expanded;
}

} // namespace

QImage renderSvg(std::string_view source, const QTransform& toPixels, const QRect& area) {
    QSvgRenderer renderer(expandAdditions(QByteArray::fromRawData(source.data(), std::ssize(source))));
    if (!renderer.isValid() || area.isEmpty())
        return {};

    // Bilinear sampling skips pixels when it shrinks a glyph, so small renderings are made larger and averaged down.
    const double scale = std::min(std::abs(toPixels.m11()), std::abs(toPixels.m22()));
    const bool shrinksGlyphs = scale < 1 && source.find(emojiScheme) != std::string_view::npos;
    const int oversampling = !shrinksGlyphs ? 1 : scale < 0.5 ? 3 : 2;

    QImage image(area.size() * oversampling, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.scale(oversampling, oversampling);
        painter.translate(-area.topLeft());
        painter.setTransform(toPixels, true);
        renderer.render(&painter, renderer.viewBoxF());
    }
    return oversampling == 1 ? image : image.scaled(area.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace zingaroo::platform
