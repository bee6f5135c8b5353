// Paints a stage onto a real window, and reads back from the X server what the window shows.
// usage: window_pixels [GTEST FLAGS] shared|unshared, on the display of $DISPLAY
// "shared" is for a server that shares memory, whose pictures must then go through it, "unshared" for one that does
// not, or a scaled window, where they go through Qt's backing store.
#include "platform/window/stage_view.h"

#include "tests/runtime/fixtures.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace zingaroo {
namespace {

bool expectShared = false;

/// Lets Qt handle the server's events until `done`, for at most ten seconds.
template <class Done>
bool awaitWindow(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < deadline)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
}

/// Qt's own connection to the server: what is asked on it is done after what the game sent.
xcb_connection_t* x11() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

class WindowPixelsTest : public StageTest {
protected:
    WindowPixelsTest() {
        window.resize(320, 240);
        window.show();
        if (!awaitWindow([this] { return window.isExposed(); }))
            ADD_FAILURE() << "the window was never shown";
        addBox(root, {0, 0, 800, 600}, "fill='#203040'");
        addBox(root, {100, 100, 200, 150}, "fill='#e0a010'");
        moving = &addBox(root, {500, 300, 120, 90}, "fill='#30c060' fill-opacity='0.5'");
    }

    /// What the window shows, as a picture's pixels.
    QImage shown() {
        xcb_connection_t* connection = x11();
        const QSize size = window.size() * window.devicePixelRatio();
        const auto cookie =
            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, static_cast<xcb_window_t>(window.winId()), 0, 0,
                          static_cast<std::uint16_t>(size.width()), static_cast<std::uint16_t>(size.height()), ~0U);
        const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
            xcb_get_image_reply(connection, cookie, nullptr), &std::free);
        if (!reply || xcb_get_image_data_length(reply.get()) != size.width() * size.height() * 4)
            return {};
        QImage image(size, QImage::Format_RGB32);
        std::memcpy(image.bits(), xcb_get_image_data(reply.get()), image.sizeInBytes());
        return image;
    }

    /// Blackens what the window shows.
    void scribble() {
        xcb_connection_t* connection = x11();
        const auto drawable = static_cast<xcb_window_t>(window.winId());
        const xcb_gcontext_t context = xcb_generate_id(connection);
        const std::uint32_t black = 0;
        xcb_create_gc(connection, context, drawable, XCB_GC_FOREGROUND, &black);
        const xcb_rectangle_t all{0, 0, 2000, 2000};
        xcb_poly_fill_rectangle(connection, drawable, context, 1, &all);
        xcb_free_gc(connection, context);
    }

    /// The stage's picture at the window's pixels, painted apart.
    QImage expected() {
        platform::Painter painter(stage);
        painter.paint(window.size() * window.devicePixelRatio());
        return painter.picture().convertToFormat(QImage::Format_RGB32);
    }

    void expectShown(const char* moment) {
        SCOPED_TRACE(moment);
        const QImage picture = shown();
        ASSERT_FALSE(picture.isNull()) << "the window's pixels could not be read";
        const QImage wanted = expected();
        int wrong = 0;
        for (int y = 0; y < wanted.height(); ++y) {
            // The server keeps no alpha for a window of 24 bits.
            for (int x = 0; x < wanted.width(); ++x)
                wrong += (picture.pixel(x, y) & 0xFFFFFF) != (wanted.pixel(x, y) & 0xFFFFFF);
        }
        EXPECT_EQ(wrong, 0) << "of " << wanted.width() * wanted.height() << " pixels";
    }

    QWindow window;
    platform::StageView view{stage, window};
    Shape* moving = nullptr;
};

TEST_F(WindowPixelsTest, TheWindowShowsEachPictureAsItChangesAndAsItIsResized) {
    view.present();
    EXPECT_EQ(view.sharesMemory(), expectShared);
    expectShown("first");

    moving->setPosition({80, 60});
    runFrames(1);
    view.present();
    expectShown("moved");

    window.resize(400, 300);
    ASSERT_TRUE(awaitWindow([this] { return window.size() == QSize(400, 300); }));
    view.present();
    EXPECT_EQ(view.sharesMemory(), expectShared);
    expectShown("resized");

    // As when the window has been covered: the server loses what it showed, and the game is told to send it again.
    scribble();
    view.invalidate();
    view.present();
    expectShown("sent again");
}

} // namespace
} // namespace zingaroo

int main(int argumentCount, char** arguments) {
    testing::InitGoogleTest(&argumentCount, arguments);
    if (argumentCount != 2 ||
        (std::strcmp(arguments[1], "shared") != 0 && std::strcmp(arguments[1], "unshared") != 0)) {
        std::fprintf(stderr, "usage: window_pixels [GTEST FLAGS] shared|unshared\n");
        return 2;
    }
    zingaroo::expectShared = std::strcmp(arguments[1], "shared") == 0;
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication qt(argumentCount, arguments);
    return RUN_ALL_TESTS();
}
