#include "platform/system/stderr_log.h"

#include <QString>

#include <cstdio>

namespace zingaroo::platform {

void StderrLog::write(std::string_view line) {
    // Decoded first, since there are control characters beyond ASCII, both as UTF-8 and as stray bytes.
    QString harmless;
    for (const QChar character : QString::fromUtf8(line.data(), std::ssize(line))) {
        if (character.category() == QChar::Other_Control)
            harmless += QString::asprintf("\\x%02x", static_cast<unsigned>(character.unicode()));
        else
            harmless += character;
    }
    std::fputs(harmless.append('\n').toUtf8().constData(), stderr);
}

} // namespace zingaroo::platform
