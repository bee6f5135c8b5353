/*
 * Turns the mouse's left button and one finger at a time into presses, moves and releases on the
 * stage. handle sorts events by type, and as long as finger_ holds an id, mouse events are passed
 * over. mouse_ keeps the last known mouse position, from which updateCursor picks the cursor's
 * shape.
 */
#include "platform/window/pointer_input.h"

namespace zingaroo::platform {
namespace {

bool fromTouchScreen(const QPointerEvent& event) {
    return event.deviceType() == QInputDevice::DeviceType::TouchScreen;
}

} // namespace

bool PointerInput::handle(const QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: return handleMouse(static_cast<const QMouseEvent&>(event));
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: return handleTouch(static_cast<const QTouchEvent&>(event));
    case QEvent::TouchCancel: cancel(); return true;
    case QEvent::Enter: mouse_ = onStage(static_cast<const QEnterEvent&>(event).position()); return false;
    case QEvent::Leave: mouse_.reset(); return false;
    default: return false;
    }
}

// With finger_ empty, later moves and the release of a finger still down match nothing; only a new
// press starts a touch.
void PointerInput::cancel() {
    finger_.reset();
    stage_.cancelTouch();
}

void PointerInput::updateCursor() {
    const Qt::CursorShape shape = mouse_ && stage_.showsHandAt(*mouse_) ? Qt::PointingHandCursor : Qt::ArrowCursor;
    if (window_.cursor().shape() != shape)
        window_.setCursor(shape);
}

bool PointerInput::handleMouse(const QMouseEvent& event) {
    // Some systems report each finger a second time, as a mouse.
    if (finger_ || fromTouchScreen(event))
        return false;
    // Noted before the button is looked at, so that mere hovering, which returns false below,
    // still moves the hand cursor.
    mouse_ = onStage(event.position());
    if (event.type() == QEvent::MouseMove && event.buttons().testFlag(Qt::LeftButton))
        stage_.move(*mouse_);
    else if (event.button() != Qt::LeftButton)
        return false;
    else if (event.type() == QEvent::MouseButtonPress)
        stage_.press(*mouse_);
    else
        stage_.release(*mouse_);
    return true;
}

bool PointerInput::handleTouch(const QTouchEvent& event) {
    if (!fromTouchScreen(event))
        return false;
    for (const QEventPoint& point : event.points()) {
        // The first finger pressed is followed until it lifts. A second one matches no branch, yet
        // its events count as handled.
        if (!finger_ && point.state() == QEventPoint::Pressed) {
            finger_ = point.id();
            stage_.press(onStage(point.position()));
        } else if (finger_ == point.id() && point.state() == QEventPoint::Released) {
            finger_.reset();
            stage_.release(onStage(point.position()));
        } else if (finger_ == point.id()) {
            stage_.move(onStage(point.position()));
        }
    }
    return true;
}

Point PointerInput::onStage(QPointF position) const {
    const QSize picture = pictureSize_();
    // Scales each axis on its own: in a picture twice as wide as the stage, x = 300 becomes 150.
    return {position.x() * Stage::width / picture.width(), position.y() * Stage::height / picture.height()};
}

} // namespace zingaroo::platform
