/*
 * Checks the embedded art against Qt's renderer and font database, and the themes' colors against
 * contrast limits. Each embedded SVG is rendered while QtMessages collects what Qt prints; its
 * text is then scanned for unsupported features and its image measured for opacity. The tests on
 * Artwork need Qt running, which the fixture's player provides, while the palette test is plain
 * arithmetic.
 */
#include "art/files.h"
#include "art/theme.h"
#include "platform/paint/svg.h"
#include "tests/harness/player.h"

#include <QFontDatabase>
#include <QRegularExpression>

#include <gmock/gmock.h>

#include <cmath>

namespace zingaroo::art {
namespace {

/// Keeps what Qt would have printed: a broken path or link is only ever a warning.
class QtMessages {
public:
    // Installing a handler returns the one before it, which the destructor puts back.
    QtMessages() : former_(qInstallMessageHandler(keep)) {}
    ~QtMessages() { qInstallMessageHandler(former_); }

    // Empties the list, so that each drawing answers only for its own messages.
    std::vector<std::string> take() { return std::exchange(kept_, {}); }

private:
    // Static because Qt takes a plain function pointer, which is also why the list it fills is
    // static.
    static void keep(QtMsgType, const QMessageLogContext&, const QString& text) { kept_.push_back(text.toStdString()); }

    static inline std::vector<std::string> kept_;
    QtMessageHandler former_;
};

/// The share of the pixels that hide what lies beneath them.
double coverOf(const QImage& image) {
    int covered = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            covered += qAlpha(image.pixel(x, y)) >= 250;
    }
    // An empty image gives 0 / 0, a NaN that fails any EXPECT_GE.
    return static_cast<double>(covered) / (image.width() * image.height());
}

/// The ratio of the Web Content Accessibility Guidelines, from 1 to 21.
double contrast(Rgb first, Rgb second) {
    const auto luminance = [](Rgb color) {
        const auto linear = [color](int shift) {
            // The shift binds before the mask: for 0x336699, a shift of 8 gives 0x66, or 0.4.
            const double value = (color >> shift & 0xFF) / 255.0;
            return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(16) + 0.7152 * linear(8) + 0.0722 * linear(0);
    };
    // The 0.05 keeps the divisor above zero for black, so white on black gives 1.05 / 0.05 = 21.
    const double ratio = (luminance(first) + 0.05) / (luminance(second) + 0.05);
    // Either color may come first: a ratio below 1 is turned over.
    return std::max(ratio, 1 / ratio);
}

/// What a drawing uses that the game's renderer leaves out without a word, or takes in another way than a viewer.
std::vector<std::string> unsupportedIn(std::string_view text) {
    static const QRegularExpression element(
        R"re(<(filter|mask|clipPath|pattern|image|foreignObject)\b|\s(filter|mask|clip-path)=)re");
    static const QRegularExpression radial(R"re(<radialGradient\b[^>]*>)re");
    static const QRegularExpression viewBox(R"re(<svg\b[^>]*\sviewBox="0 0 )re");
    const QString drawing = QString::fromUtf8(text.data(), std::ssize(text));
    std::vector<std::string> found;
    for (const auto& match : element.globalMatch(drawing))
        found.push_back(match.captured().trimmed().toStdString());
    for (const auto& match : radial.globalMatch(drawing)) {
        // The space before r= keeps an fr= attribute from passing for the radius.
        if (!match.captured().contains(" r=") || !match.captured().contains("cx=") || !match.captured().contains("cy="))
            found.push_back(match.captured().toStdString());
    }
    if (drawing.count("<svg") != 1)
        found.emplace_back("a nested <svg>");
    if (!viewBox.match(drawing).hasMatch())
        found.emplace_back("a viewBox that does not start at 0 0");
    return found;
}

class Artwork : public testing::Test {
    /// Starts Qt, without which there are no fonts.
    harness::Player player_;
};

TEST_F(Artwork, EveryDrawingRendersWithoutAWarningInWhatTheRendererReadsAndEverySceneIsOpaque) {
    QtMessages messages;
    int drawings = 0;
    for (const File& file : embeddedFiles()) {
        if (!file.path.ends_with(".svg"))
            continue;
        SCOPED_TRACE(file.path);
        ++drawings;
        // The Drawings object dies with this statement, so the bounds are copied out of it.
        const Rect viewBox = Drawings().file(std::string(file.path))->bounds;
        const QRect area = QRectF(viewBox.x, viewBox.y, viewBox.width, viewBox.height).toRect();
        const QImage image = platform::renderSvg(file.text, {}, area);

        // Taken after both the bounds and the rendering, so that messages from either count.
        EXPECT_THAT(messages.take(), testing::IsEmpty());
        EXPECT_THAT(unsupportedIn(file.text), testing::IsEmpty());
        const bool isScene = file.path.ends_with("/backdrop.svg") || file.path.ends_with("/bonus.svg");
        EXPECT_GE(coverOf(image), isScene ? 1 : 0.005);
    }
    // Without a minimum, the loop would pass on an empty list of files.
    EXPECT_GE(drawings, 16 * 18);
}

// Qt would put another face in its place, without a word.
TEST_F(Artwork, EveryFaceThatIsNamedIsInstalled) {
    const QRegularExpression face(R"re((?:font-family=|"displayFont": )"([^"]*)")re");
    for (const File& file : embeddedFiles()) {
        for (const auto& match : face.globalMatch(QString::fromUtf8(file.text.data(), std::ssize(file.text))))
            EXPECT_TRUE(QFontDatabase::hasFamily(match.captured(1)))
                << file.path << ": " << qPrintable(match.captured(1));
    }
}

TEST(Palette, KeepsTextReadable) {
    constexpr Rgb white = 0xFFFFFF;
    // Runs from 0 to machineCount inclusive, so theme 0 is held to the same limits as the
    // machines' themes.
    for (int number = 0; number <= machineCount; ++number) {
        const Theme& theme = themeOf(number);
        SCOPED_TRACE(theme.name);
        // WCAG asks 4.5 for normal text at its AA level and 7 at AAA.
        EXPECT_GE(contrast(white, theme.panel), 7);
        EXPECT_GE(contrast(theme.accent, theme.panel), 7);
        EXPECT_GE(contrast(white, theme.panelLight), 4.5);
        EXPECT_GE(contrast(white, theme.button), 4.5);
    }
}

} // namespace
} // namespace zingaroo::art
