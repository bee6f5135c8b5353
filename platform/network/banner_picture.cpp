/*
 * Turns a PNG or JPEG file into an SVG drawing with its pixels embedded as a new PNG. The leading
 * signature picks the decoder, and a PNG is first stripped to the chunks that its pixels need. A
 * null image marks a failure at any step and becomes a null drawing.
 */
#include "platform/network/banner_picture.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>

namespace zingaroo::platform {
namespace {

constexpr std::string_view pngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view jpegSignature = "\xFF\xD8\xFF";

/// A PNG's text chunks are compressed, and a small file could unpack to gigabytes of them.
QByteArray withPixelChunksOnly(std::string_view png) {
    constexpr std::size_t framing = 12; // Length and type before a chunk's data, checksum after it.
    QByteArray kept(pngSignature.data(), std::ssize(pngSignature));
    png.remove_prefix(pngSignature.size());
    while (png.size() >= framing) {
        // Cut to what is left, so a false length cannot reach past the file. With 20 bytes left
        // and a claimed length of 100, this gives 8, the chunk takes all 20, and the loop ends.
        const std::size_t length = std::min<std::size_t>(qFromBigEndian<quint32>(png.data()), png.size() - framing);
        const std::string_view chunk = png.substr(0, framing + length);
        const std::string_view type = chunk.substr(4, 4);
        if (type == "IHDR" || type == "PLTE" || type == "tRNS" || type == "IDAT" || type == "IEND")
            kept.append(chunk.data(), std::ssize(chunk));
        png.remove_prefix(chunk.size());
    }
    return kept;
}

QImage decode(QByteArray file, const char* format) {
    QBuffer buffer(&file);
    QImageReader reader(&buffer, format);
    // Otherwise the reader may try decoders other than the one named.
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    // The sides are checked before the product, which then is at most 2048 * 2048 and fits an int.
    // 2048 by 512 just passes.
    if (size.isEmpty() || std::max(size.width(), size.height()) > longestBannerSide ||
        size.width() * size.height() > mostBannerPixels)
        return {};
    // A failed read gives a null image, and converting that keeps it null.
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

// `pixels` borrows the memory of `picture`, so it must not outlive it.
std::string svgOf(const QImage& picture) {
    // A view of the pixels leaves the picture's comments and colour profile behind.
    const QImage pixels(picture.constBits(), picture.width(), picture.height(), picture.bytesPerLine(),
                        picture.format());
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    pixels.save(&png, "PNG");
    return QStringLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %1 %2">)"
                          R"(<image width="%1" height="%2" href="data:image/png;base64,%3"/></svg>)")
        .arg(QString::number(pixels.width()), QString::number(pixels.height()), QLatin1String(png.data().toBase64()))
        .toStdString();
}

} // namespace

std::shared_ptr<const Drawing> readBannerPicture(std::string_view file) {
    QImage picture;
    if (file.starts_with(pngSignature))
        picture = decode(withPixelChunksOnly(file), "png");
    else if (file.starts_with(jpegSignature))
        picture = decode(QByteArray(file.data(), std::ssize(file)), "jpeg");
    if (picture.isNull())
        return nullptr;
    const Rect bounds{0, 0, static_cast<double>(picture.width()), static_cast<double>(picture.height())};
    return std::make_shared<const Drawing>(Drawing{.svg = svgOf(picture), .bounds = bounds});
}

} // namespace zingaroo::platform
