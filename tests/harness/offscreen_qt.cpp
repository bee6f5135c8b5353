#include "tests/harness/offscreen_qt.h"

#include <QGuiApplication>

/// Read by the leak sanitizer: fontconfig loses a few bytes of its own when it reads its configuration.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier): the sanitizer's name.
    return "leak:libfontconfig.so";
}

namespace zingaroo::harness {

void startQt() {
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QPA_PLATFORMTHEME", "");
    static int argc = 1;
    static char name[] = "zingaroo";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

} // namespace zingaroo::harness
