/*
 * Checks that text is a web address, and hands addresses to the desktop's handler.
 */
#include "platform/desktop/links.h"

#include <QDesktopServices>

namespace zingaroo::platform {

bool openWithSystem(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

std::optional<QUrl> webAddress(const std::string& text) {
    const QUrl url(QString::fromStdString(text));
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != u"http" && url.scheme() != u"https"))
        return std::nullopt;
    return url;
}

} // namespace zingaroo::platform
