#pragma once

#include "platform/desktop/links.h"
#include "runtime/device/log.h"
#include "runtime/services/web.h"

namespace zingaroo::platform {

/// Opens web pages in the system's browser. What it does not open goes to the log.
class DesktopBrowser final : public Browser {
public:
    explicit DesktopBrowser(Log& log, LinkOpener opener = openWithSystem) : log_(log), opener_(std::move(opener)) {}

    void open(const std::string& url) override;

private:
    Log& log_;
    LinkOpener opener_;
};

} // namespace zingaroo::platform
