#include "platform/storage/user_folders.h"

#include <QDir>
#include <QStandardPaths>

namespace zingaroo::platform {
namespace {

std::filesystem::path pathOf(const QString& name) {
    return QFile::encodeName(name).toStdString();
}

} // namespace

std::filesystem::path dataFolder() {
    const std::filesystem::path chosen = qgetenv("XDG_DATA_HOME").toStdString();
    return (chosen.is_absolute() ? chosen : pathOf(QDir::homePath()) / ".local/share") / "zingaroo";
}

std::filesystem::path documentsFolder() {
    return pathOf(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

} // namespace zingaroo::platform
