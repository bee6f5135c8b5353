#pragma once

#include <QCoreApplication>
#include <QFile>

#include <filesystem>

namespace zingaroo::app {

/// Where the running program and its files are. The build tree is laid out like an installation.
struct Installation {
    std::filesystem::path program = QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
    std::filesystem::path prefix = program.parent_path().parent_path();
    std::filesystem::path sounds = prefix / "share/zingaroo/sounds";
    std::filesystem::path icon = prefix / "share/icons/hicolor/scalable/apps/zingaroo.svg";
};

} // namespace zingaroo::app
