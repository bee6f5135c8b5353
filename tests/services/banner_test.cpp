/*
 * Loads banners through HttpsBannerLoader from a scripted server and checks the result: a drawing
 * that carries the picture's pixels and none of its metadata, or null for a file that is not
 * taken. Input pictures are made in memory, and the loader's callback is turned into a return
 * value by waiting for it.
 */
#include "platform/network/https_banner_loader.h"
#include "platform/paint/svg.h"
#include "runtime/display/shape.h"
#include "tests/services/scripted_server.h"

#include <QBuffer>
#include <gmock/gmock.h>

namespace zingaroo::services_test {
namespace {

using platform::HttpsBannerLoader;

QByteArray pictureFile(int width, int height, const char* format) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // One red corner on white shows that the picture is neither blank nor turned round; the text
    // is a marker to look for afterwards.
    picture.setPixelColor(0, 0, Qt::red);
    picture.setText("Comment", "stowaway");
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    EXPECT_TRUE(picture.save(&file, format)) << format;
    return file.data();
}

std::shared_ptr<const Drawing> load(const ScriptedServer& server, const std::string& url) {
    // The optional tells whether the callback has come, the pointer inside whether the banner was
    // taken: null is an answer too.
    std::optional<std::shared_ptr<const Drawing>> result;
    HttpsBannerLoader loader(server.certificate());
    loader.load(url, [&](const auto& drawing) { result = drawing; });
    waitUntil([&] { return result.has_value(); });
    return result.value();
}

TEST(Banner, ArrivesAsADrawingOfItsPixelsAlone) {
    ScriptedServer server;
    for (const char* format : {"JPEG", "PNG"}) {
        server.reply = httpReply(pictureFile(40, 10, format));
        const auto drawing = load(server, server.url());
        ASSERT_TRUE(drawing) << format;
        EXPECT_THAT(server.requests.back(), testing::StartsWith("GET /path "));
        EXPECT_EQ(drawing->bounds, (Rect{0, 0, 40, 10}));

        const QImage shown = platform::renderSvg(drawing->svg, {}, {0, 0, 40, 10});
        // JPEG blurs a lone pixel, so its exact red cannot be asked for. White has green 255 and
        // red has 0; below 240 is enough to tell them apart.
        EXPECT_LT(shown.pixelColor(0, 0).green(), 240) << format;
        EXPECT_EQ(shown.pixelColor(39, 9), Qt::white) << format;
        // The embedded file is the base64 text between the last comma and the next quote.
        const QByteArray embedded = QByteArray::fromStdString(drawing->svg).split(',').last().split('"').first();
        EXPECT_FALSE(QByteArray::fromBase64(embedded).contains("stowaway")) << format;
    }
}

TEST(Banner, OnlyPngAndJpegWithinTheLimitsAreTaken) {
    const QByteArray small = pictureFile(40, 10, "PNG");
    // 2048 × 512 is 1,048,576 pixels and one more row is too many, while 1 × 2049 is small but has
    // too long a side. Padding with spaces after the PNG's end changes its size without harming
    // the picture.
    const std::tuple<const char*, QByteArray, bool> cases[] = {
        {"at both pixel limits", pictureFile(2048, 512, "PNG"), true},
        {"too many pixels", pictureFile(2048, 513, "JPEG"), false},
        {"too long", pictureFile(1, 2049, "PNG"), false},
        {"at the byte limit", small.leftJustified(HttpsBannerLoader::largestFile), true},
        {"too many bytes", small.leftJustified(HttpsBannerLoader::largestFile + 1), false},
        {"cut off", small.left(50), false},
        {"another format", pictureFile(40, 10, "BMP"), false},
        {"a document", R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)", false},
    };
    ScriptedServer server;
    for (const auto& [what, file, taken] : cases) {
        server.reply = httpReply(file);
        EXPECT_EQ(load(server, server.url()) != nullptr, taken) << what;
    }
    EXPECT_FALSE(load(server, ""));
    // One request for each case shows that the empty address was refused without asking the
    // server.
    EXPECT_EQ(server.requests.size(), std::size(cases));
}

} // namespace
} // namespace zingaroo::services_test
