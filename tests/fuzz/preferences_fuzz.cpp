// The preferences file that the maker's games share, as this game reads, changes and writes it.

#include "shell/extension/shared_preferences.h"

#include <cstdlib>

using namespace zingaroo;

namespace {

struct QuietLog final : Log {
    void write(std::string_view) override {}
};

/// One file in memory.
struct OneDocument final : Documents {
    FileContent read(const std::string&) override { return {FileContent::Status::Read, text}; }
    bool write(const std::string&, std::string_view bytes) override {
        text = bytes;
        return true;
    }
    std::string_view lineEnding() const override { return "\r\n"; }

    std::string text;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QuietLog log;
    OneDocument document;
    document.text.assign(reinterpret_cast<const char*>(data), size);
    SharedPreferences preferences(document, log);
    if (!preferences.canAccessStorage())
        return 0;

    const std::string installed = preferences.getProperty("installed", "no");
    (void)preferences.hasInstalledShortcut("zingaroo");
    preferences.setProperty("installed", "yes");
    preferences.setInstalledShortcut("zingaroo");
    preferences.deleteInstalledShortcut(installed);
    preferences.flush();
    const std::string written = document.text;

    // What this game wrote, it and the others must read again as it was.
    SharedPreferences again(document, log);
    if (!again.canAccessStorage() || again.getProperty("installed") != "yes" || !again.hasInstalledShortcut("zingaroo"))
        std::abort();
    again.flush();
    if (document.text != written)
        std::abort();
    return 0;
}
