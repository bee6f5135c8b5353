// Paints a stage onto a real window, and reads back from the X server what the window shows, and from the kernel what
// memory that takes.
// usage: window_pixels [GTEST FLAGS] shared|unshared, on the display of $DISPLAY
// "shared" is for a server that shares memory, whose pictures must then go through it, "unshared" for one that does
// not, or a scaled window, where they go through Qt's backing store.
#include "platform/window/stage_view.h"

#include "tests/harness/fake_device.h"
#include "tests/harness/process_memory.h"
#include "tests/runtime/fixtures.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <sys/resource.h>
#include <sys/shm.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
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

    /// What the window shows, as a picture's pixels, from its top left.
    QImage shown(QSize size) {
        xcb_connection_t* connection = x11();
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

    /// The stage's picture at that many pixels, painted apart.
    QImage expected(QSize pixels) {
        platform::Painter painter(stage);
        painter.paint(pixels);
        return painter.picture().convertToFormat(QImage::Format_RGB32);
    }

    /// That the window shows the stage's picture at its size, or at `size` from its top left.
    void expectShown(const char* moment, QSize size = {}) {
        SCOPED_TRACE(moment);
        const QSize pixels = (size.isEmpty() ? window.size() : size) * window.devicePixelRatio();
        const QImage picture = shown(pixels);
        ASSERT_FALSE(picture.isNull()) << "the window's pixels could not be read";
        const QImage wanted = expected(pixels);
        int wrong = 0;
        for (int y = 0; y < wanted.height(); ++y) {
            // The server keeps no alpha for a window of 24 bits.
            for (int x = 0; x < wanted.width(); ++x)
                wrong += (picture.pixel(x, y) & 0xFFFFFF) != (wanted.pixel(x, y) & 0xFFFFFF);
        }
        EXPECT_EQ(wrong, 0) << "of " << wanted.width() * wanted.height() << " pixels";
    }

    void resize(QSize size) {
        window.resize(size);
        if (!awaitWindow([&] { return window.size() == size; }))
            ADD_FAILURE() << "the window was not resized";
    }

    QWindow window;
    harness::RecordingLog log{nullptr};
    platform::StageView view{stage, window, log};
    Shape* moving = nullptr;
};

using harness::memoryGoesBack;
using harness::residentBytes;

/// The shared memory that this process made and that is still there.
std::int64_t sharedBytes() {
    shm_info info{};
    const int last = shmctl(0, SHM_INFO, reinterpret_cast<shmid_ds*>(&info));
    std::int64_t bytes = 0;
    for (int index = 0; index <= last; ++index) {
        shmid_ds segment{};
        if (shmctl(index, SHM_STAT, &segment) != -1 && segment.shm_cpid == getpid())
            bytes += static_cast<std::int64_t>(segment.shm_segsz);
    }
    return bytes;
}

constexpr std::int64_t megabyte = 1 << 20;

TEST_F(WindowPixelsTest, TheWindowShowsEachPictureAsItChangesAndAsItIsResized) {
    view.present();
    EXPECT_EQ(view.sharesMemory(), expectShared);
    expectShown("first");

    moving->setPosition({80, 60});
    runFrames(1);
    view.present();
    expectShown("moved");

    resize({400, 300});
    view.present();
    EXPECT_EQ(view.sharesMemory(), expectShared);
    expectShown("resized");

    // As when the window has been covered: the server loses what it showed, and the game is told to send it again.
    scribble();
    view.invalidate();
    view.present();
    expectShown("sent again");
}

TEST_F(WindowPixelsTest, AWindowTooLargeToPaintShowsThePictureOfTheLastSizeAndAShrinkGivesTheMemoryBack) {
    resize({400, 300});
    view.present();
    const std::int64_t before = residentBytes();
    const std::int64_t pixels = 400 * 300 * 4 * (expectShared ? 1 : 0);
    EXPECT_EQ(sharedBytes(), pixels);

    // At 4000 x 3000 pixels the window's and the backdrop's take 96 MB, which a shrink gives back. (Without shared
    // memory, Qt keeps 16 MB of its own after a large picture.)
    const int density = qRound(window.devicePixelRatio());
    resize(QSize(4000, 3000) / density);
    view.present();
    EXPECT_GT(residentBytes(), before + 90 * megabyte);
    resize({400, 300});
    view.present();
    expectShown("back from a large size");
    if (memoryGoesBack) {
        EXPECT_LT(residentBytes(), before + 24 * megabyte);
    }
    EXPECT_EQ(sharedBytes(), pixels);
    EXPECT_EQ(log.text, "");

    // Past what any screen has, the picture stays at the last size, and takes no more memory.
    resize({8200, 8200});
    view.present();
    moving->setPosition({80, 60});
    runFrames(1);
    view.present();
    expectShown("at the largest", {400, 300});
    EXPECT_EQ(view.pictureSize(), QSize(400, 300)) << "where touches are taken";
    if (memoryGoesBack) {
        EXPECT_LT(residentBytes(), before + 24 * megabyte);
    }
    EXPECT_EQ(sharedBytes(), pixels);
    EXPECT_EQ(log.text, "window: 8200 x 8200 is more than any screen has; the picture stays at 400 x 300\n");

    resize({320, 240});
    view.present();
    expectShown("smaller again");
    EXPECT_EQ(view.pictureSize(), QSize(320, 240));
}

TEST_F(WindowPixelsTest, AWindowWhosePicturesThereIsNoMemoryForShowsThePictureOfTheLastSize) {
    resize({400, 300});
    view.present();
    // The process may take little more than it has, and a picture of 4000 x 3500 pixels takes 56 MB.
    std::int64_t taken = 0;
    std::ifstream("/proc/self/statm") >> taken;
    rlimit unlimited{};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &unlimited), 0);
    const rlimit tight{static_cast<rlim_t>(taken * sysconf(_SC_PAGESIZE) + 48 * megabyte), unlimited.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_AS, &tight), 0);

    const QSize large = QSize(4000, 3500) / qRound(window.devicePixelRatio());
    resize(large);
    view.present();
    moving->setPosition({80, 60});
    runFrames(1);
    view.present();
    ASSERT_EQ(setrlimit(RLIMIT_AS, &unlimited), 0);
    expectShown("with no memory for more", {400, 300});
    const std::string told = "window: " + std::to_string(large.width()) + " x " + std::to_string(large.height()) +
                             " is more than there is memory for; the picture stays at 400 x 300\n";
    EXPECT_EQ(log.text, told);

    resize({320, 240});
    view.present();
    expectShown("smaller again");
    EXPECT_EQ(log.text, told);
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
