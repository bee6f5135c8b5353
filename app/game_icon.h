#pragma once

#include <QIcon>

namespace zingaroo::app {

/// The program's icon, for the window's frame and the task bar. Needs a `QGuiApplication`.
QIcon gameIcon();

} // namespace zingaroo::app
