/*
 * Hands the opener only what `webAddress` accepts, and logs both a refused address and a failed
 * start.
 */
#include "platform/desktop/desktop_browser.h"

namespace zingaroo::platform {

void DesktopBrowser::open(const std::string& url) {
    const std::optional<QUrl> address = webAddress(url);
    if (!address)
        log_.write("Not a web address: '" + url + "'");
    else if (!opener_(*address))
        log_.write("No browser could be started for " + url);
}

} // namespace zingaroo::platform
