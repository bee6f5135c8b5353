#include "platform/desktop/shortcuts.h"

#include "platform/desktop/links.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/user_folders.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace zingaroo::platform {
namespace {

/// Valid UTF-8 on one line, whatever the bytes were.
QString oneLine(const std::string& bytes) {
    QString text = QString::fromStdString(bytes);
    for (QChar& character : text) {
        if (character.category() == QChar::Other_Control)
            character = u' ';
    }
    return text.simplified();
}

/// One argument of an Exec key, which has a quoting of its own beneath that of every value.
QString quotedArgument(QString argument) {
    for (const QChar reserved : {u'\\', u'"', u'`', u'$'})
        argument.replace(reserved, QString(u'\\') + reserved);
    return u'"' + argument.replace(u'%', QLatin1String("%%")) + u'"';
}

std::string line(const std::string& key, QString value) {
    value.replace(u'\\', QLatin1String("\\\\"));
    value.replace(u'\n', QLatin1String("\\n"));
    value.replace(u'\r', QLatin1String("\\r"));
    value.replace(u'\t', QLatin1String("\\t"));
    return key + '=' + value.toStdString() + '\n';
}

bool isPlainName(const std::string& name) {
    static const QRegularExpression plain(QRegularExpression::anchoredPattern("[A-Za-z0-9_-]+"));
    return plain.match(QString::fromStdString(name)).hasMatch();
}

} // namespace

std::filesystem::path applicationsFolder() {
    return dataFolder().parent_path() / "applications";
}

Shortcuts::Shortcuts(std::filesystem::path folder, std::filesystem::path program, std::string icon)
    : folder_(std::move(folder)), program_(std::move(program)), icon_(std::move(icon)) {}

Shortcuts::Failure Shortcuts::create(const Link& link, const std::string& label, const std::string& iconName) const {
    const QString name = oneLine(label);
    if (name.isEmpty())
        return "the label is blank";

    std::string entry = "[Desktop Entry]\nType=Application\nCategories=Game;\n" + line("Name", name) +
                        line("Icon", QString::fromStdString(isPlainName(iconName) ? iconName : icon_));
    if (!link) {
        const QString program = QString::fromStdString(program_.string());
        // With TryExec the shortcut leaves the menu when the game has been removed.
        entry += line("TryExec", program) + line("Exec", quotedArgument(program));
    } else if (const std::optional<QUrl> address = webAddress(*link)) {
        // Not an entry of the type Link, since menus do not show those.
        entry += line("Exec", "xdg-open " + quotedArgument(address->toString(QUrl::FullyEncoded)));
    } else {
        return "the link is no http or https address";
    }

    // The folder is the desktop's, where a link may be anyone's, and is left as it is.
    const std::filesystem::path file = fileOf(link);
    std::string error;
    return replaceFile(file, entry, &error, Durability::Synced, AtLink::Refuse) ? Failure()
                                                                                : file.string() + ": " + error;
}

Shortcuts::Failure Shortcuts::remove(const Link& link) const {
    // Only a file can be a shortcut that this made; a link, a folder or the like is someone else's.
    const std::filesystem::path file = fileOf(link);
    std::error_code error;
    const std::filesystem::file_status found = std::filesystem::symlink_status(file, error);
    if (found.type() == std::filesystem::file_type::not_found)
        return Failure();
    if (!error && found.type() != std::filesystem::file_type::regular)
        return file.string() + ": it is not a file, and is left as it is";
    if (!error)
        std::filesystem::remove(file, error);
    return error ? error.message() : Failure();
}

std::filesystem::path Shortcuts::fileOf(const Link& link) const {
    // Not "zingaroo.desktop", which would hide or replace the entry of an installed game.
    if (!link)
        return folder_ / "zingaroo-shortcut.desktop";
    const QByteArray digest = QCryptographicHash::hash(QByteArray::fromStdString(*link), QCryptographicHash::Sha256);
    return folder_ / ("zingaroo-link-" + digest.toHex().left(32).toStdString() + ".desktop");
}

} // namespace zingaroo::platform
