/*
 * Puts a window's picture on an X server through a System V memory segment that both sides attach.
 * Opening first checks that the server can read a QImage's 32-bit pixels as they lie. After that,
 * painting and sending alternate: beginPaint waits for the answer to the last send and swaps the
 * segment if the size changed, and send queues the copies followed by a small request whose answer
 * marks them as done. The image, the segment id and the mapped memory change together, in share
 * and unshare.
 */
#include "platform/window/shared_pixels.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <sys/ipc.h>
#include <sys/shm.h>

#include <bit>
#include <cstdlib>
#include <limits>
#include <new>
#include <optional>

namespace zingaroo::platform {
namespace {

// Replies from xcb are allocated with malloc and belong to the caller, so they are released with
// free rather than delete.
template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
Owned<Reply> own(Reply* reply) {
    return Owned<Reply>(reply, &std::free);
}

// The result points into the connection's setup data, so it must not be freed and lasts only as
// long as the connection. Null when no screen has the visual.
const xcb_visualtype_t* findVisual(const xcb_setup_t* setup, xcb_visualid_t id) {
    for (auto screens = xcb_setup_roots_iterator(setup); screens.rem > 0; xcb_screen_next(&screens)) {
        for (auto depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem > 0; xcb_depth_next(&depths)) {
            for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem > 0;
                 xcb_visualtype_next(&visuals)) {
                if (visuals.data->visual_id == id)
                    return visuals.data;
            }
        }
    }
    return nullptr;
}

/// Whether the server lays out pixels of that depth and visual as a picture's 32-bit ones, 0xAARRGGBB in the
/// machine's own byte order, and rows of them without padding.
bool layoutMatches(const xcb_setup_t* setup, std::uint8_t depth, const xcb_visualtype_t& visual) {
    // Both sides must be little-endian: 0xAARRGGBB then lies in memory as BB GG RR AA for the
    // server as well.
    if (std::endian::native != std::endian::little || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return false;
    if ((depth != 24 && depth != 32) || visual._class != XCB_VISUAL_CLASS_TRUE_COLOR || visual.red_mask != 0xFF0000 ||
        visual.green_mask != 0xFF00 || visual.blue_mask != 0xFF)
        return false;
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem > 0; xcb_format_next(&formats)) {
        // A depth of 24 may be stored in fewer than 32 bits, so the format has to be looked up.
        // With 4 bytes a pixel, a row of 3 takes 12 bytes, which a pad of 32 bits leaves alone but
        // one of 64 would stretch to 16. The row length that share gives the image counts on there
        // being no padding.
        if (formats.data->depth == depth)
            return formats.data->bits_per_pixel == 32 && formats.data->scanline_pad <= 32;
    }
    return false;
}

/// The depth of a window whose pixels are laid out as a picture's.
std::optional<std::uint8_t> pictureDepth(xcb_connection_t* connection, xcb_window_t window) {
    // Both requests go out before either reply is awaited, which costs one round trip instead of
    // two.
    const auto attributesAsked = xcb_get_window_attributes(connection, window);
    const auto geometryAsked = xcb_get_geometry(connection, window);
    const auto attributes = own(xcb_get_window_attributes_reply(connection, attributesAsked, nullptr));
    const auto geometry = own(xcb_get_geometry_reply(connection, geometryAsked, nullptr));
    if (!attributes || !geometry)
        return std::nullopt;
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_visualtype_t* visual = findVisual(setup, attributes->visual);
    if (visual == nullptr || !layoutMatches(setup, geometry->depth, *visual))
        return std::nullopt;
    return geometry->depth;
}

} // namespace

std::unique_ptr<SharedPixels> SharedPixels::open(QWindow& window) {
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (connection == nullptr || xcb_connection_has_error(connection))
        return nullptr;
    // This reply is cached by xcb and stays its own, so unlike the others it is not wrapped in
    // Owned.
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_shm_id);
    if (extension == nullptr || !extension->present)
        return nullptr;
    const std::optional<std::uint8_t> depth = pictureDepth(connection, static_cast<xcb_window_t>(window.winId()));
    if (!depth)
        return nullptr;
    return std::unique_ptr<SharedPixels>(new SharedPixels(window, connection, *depth));
}

SharedPixels::SharedPixels(QWindow& window, xcb_connection_t* connection, std::uint8_t depth)
    : window_(window), connection_(connection), depth_(depth) {
    context_ = xcb_generate_id(connection_);
    // Copying into a window may report the parts that it could not copy; none are wanted.
    const std::uint32_t noExposures = 0;
    xcb_create_gc(connection_, context_, static_cast<xcb_window_t>(window_.winId()), XCB_GC_GRAPHICS_EXPOSURES,
                  &noExposures);
}

SharedPixels::~SharedPixels() {
    unshare();
    // The graphics context lives as long as the object, whereas segments come and go with the
    // size. The flush after it pushes out the requests to detach and free, which would otherwise
    // wait in xcb's buffer.
    xcb_free_gc(connection_, context_);
    xcb_flush(connection_);
}

void SharedPixels::awaitServer() {
    if (!std::exchange(awaiting_, false))
        return;
    // On a connection that has broken this returns at once, with nothing.
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus_cookie_t{answer_}, nullptr));
}

QImage* SharedPixels::beginPaint(QSize size) {
    awaitServer();
    // At an unchanged size nothing is allocated and the old pixels stay. When share fails, image_
    // still holds the former size, so a later call at that size succeeds without a new segment.
    if (size != image_.size() && !share(size))
        return nullptr;
    return &image_;
}

bool SharedPixels::share(QSize size) {
    // X requests carry positions as signed 16-bit numbers, so a side may be 32767 pixels at most.
    // The narrowing casts in send rely on this limit.
    constexpr int largest = std::numeric_limits<std::int16_t>::max();
    if (size.isEmpty() || size.width() > largest || size.height() > largest)
        return false;
    // Starting from size_t keeps the product out of int: 32767 x 32767 pixels take 4294705156
    // bytes, which an int cannot hold.
    const std::size_t bytes = std::size_t{4} * size.width() * size.height();
    const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (id == -1)
        throw std::bad_alloc();
    void* memory = shmat(id, nullptr, 0);
    if (memory == reinterpret_cast<void*>(-1)) {
        shmctl(id, IPC_RMID, nullptr);
        throw std::bad_alloc();
    }
    const std::uint32_t segment = xcb_generate_id(connection_);
    // A server on another machine, or one that may not read this user's memory, refuses it here.
    xcb_generic_error_t* error = xcb_request_check(connection_, xcb_shm_attach_checked(connection_, segment, id, 1));
    // A broken connection can also yield no error, so the absence of one does not prove that the
    // segment was attached.
    const bool shared = error == nullptr && !xcb_connection_has_error(connection_);
    std::free(error);
    // The memory goes once both sides let go of it, however the game ends.
    shmctl(id, IPC_RMID, nullptr);
    if (!shared) {
        shmdt(memory);
        return false;
    }
    // The pixels of the size before go only now that those of this one are had.
    unshare();
    memory_ = memory;
    segment_ = segment;
    // The image neither copies nor owns this memory, so it must be dropped before the memory is
    // detached.
    image_ = QImage(static_cast<uchar*>(memory_), size.width(), size.height(), size.width() * 4, QImage::Format_RGB32);
    return true;
}

void SharedPixels::unshare() {
    // There is nothing to undo before the first share has succeeded.
    if (memory_ == nullptr)
        return;
    awaitServer();
    image_ = QImage();
    xcb_shm_detach(connection_, segment_);
    shmdt(memory_);
    memory_ = nullptr;
    segment_ = 0;
}

void SharedPixels::send(const QRegion& region) {
    const auto window = static_cast<xcb_window_t>(window_.winId());
    const auto width = static_cast<std::uint16_t>(image_.width());
    const auto height = static_cast<std::uint16_t>(image_.height());
    // Each rectangle is read from the same place in the image as it takes in the window. The width
    // and height of the whole image are passed along so that the server can find the rows.
    for (const QRect& rect : region) {
        const auto x = static_cast<std::int16_t>(rect.x());
        const auto y = static_cast<std::int16_t>(rect.y());
        xcb_shm_put_image(connection_, window, context_, width, height, x, y, static_cast<std::uint16_t>(rect.width()),
                          static_cast<std::uint16_t>(rect.height()), x, y, depth_, XCB_IMAGE_FORMAT_Z_PIXMAP, 0,
                          segment_, 0);
    }
    // The server handles a connection's requests in order, so this answer comes after the copies
    // above. Where the focus is does not matter; only the sequence number is kept, for awaitServer
    // to collect the reply.
    answer_ = xcb_get_input_focus(connection_).sequence;
    awaiting_ = true;
    xcb_flush(connection_);
}

} // namespace zingaroo::platform
