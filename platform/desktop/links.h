#pragma once

#include <QUrl>

#include <functional>
#include <optional>
#include <string>

namespace zingaroo::platform {

/// Hands an address to the program that handles its kind, and tells whether there was one.
using LinkOpener = std::function<bool(const QUrl&)>;

/// The system's own `LinkOpener`. It starts the handler without a shell and does not wait for it.
bool openWithSystem(const QUrl& url);

/// Nothing unless the text is an http or https address with a host.
std::optional<QUrl> webAddress(const std::string& text);

} // namespace zingaroo::platform
