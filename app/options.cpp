#include "app/options.h"

#include "platform/storage/atomic_file.h"

#include <QUrl>

#include <optional>

namespace zingaroo::app {
namespace {

using Argument = std::vector<std::string>::const_iterator;

/// The value if `argument` is the option `name`, as "--name=value" or as "--name value"; the second moves it on.
std::optional<std::string> takeValue(const std::string& name, Argument& argument, Argument end) {
    std::string value;
    if (argument->starts_with(name + '='))
        value = argument->substr(name.size() + 1);
    else if (*argument != name)
        return std::nullopt;
    else if (argument + 1 != end)
        value = *++argument;
    if (value.empty())
        throw UsageError(name + " needs a value");
    return value;
}

std::string checkedServerUrl(const std::string& address) {
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != "https" || url.host().isEmpty())
        throw UsageError("the server address \"" + address +
                         "\" is refused: it must have the form https://HOST[:PORT]");
    // The endpoints' paths are appended to it, and it may be shown in the log.
    if (url.hasQuery() || url.hasFragment() || !url.userInfo().isEmpty())
        throw UsageError("the server address is refused: it must not hold a login, a query or a fragment");
    std::string text = url.toEncoded().toStdString();
    text.erase(text.find_last_not_of('/') + 1);
    return text;
}

/// A bundle of every authority's certificate takes a few hundred KiB; past this it is no certificate file.
constexpr std::size_t largestCertificateFile = std::size_t{4} << 20;

/// Read as the store reads a record, so that a pipe, a device or a huge file is refused before the game starts.
void checkCertificateFile(const std::filesystem::path& file) {
    const FileContent content = platform::readFile(file);
    const std::string refused = "the certificate file \"" + file.string() + "\" is refused: ";
    if (content.status == FileContent::Status::Missing)
        throw UsageError(refused + "there is no such file");
    if (content.status == FileContent::Status::Failed)
        throw UsageError(refused + content.text);
    if (content.text.size() > largestCertificateFile)
        throw UsageError(refused + "it is larger than 4 MiB");
}

} // namespace

Options parseOptions(const std::vector<std::string>& arguments, const std::string& builtInServerUrl) {
    Options options{.serverUrl = builtInServerUrl};
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (*argument == "--help" || *argument == "-h")
            return {.action = Options::Action::ShowHelp};
        if (*argument == "--version")
            return {.action = Options::Action::ShowVersion};
        if (*argument == "--windowed")
            options.windowed = true;
        else if (const auto address = takeValue("--server", argument, arguments.end()))
            options.serverUrl = *address;
        else if (const auto file = takeValue("--ca", argument, arguments.end()))
            options.caFile = *file;
        else
            throw UsageError("unknown option \"" + *argument + "\"");
    }
    if (!options.serverUrl.empty())
        options.serverUrl = checkedServerUrl(options.serverUrl);
    else if (!options.caFile.empty())
        throw UsageError("--ca needs --server: the stand-in server brings its own certificate");
    if (!options.caFile.empty())
        checkCertificateFile(options.caFile);
    return options;
}

std::string_view helpText() {
    return R"(Usage: zingaroo [OPTION]...
A slot-machine game for virtual credits.

  --windowed     play in a window instead of on the whole screen
  --server URL   use the game server at this https address; with no address
                 given or built in, the game starts a stand-in for it
  --ca FILE      trust only the certificates in this PEM file for that server
  -h, --help     show this text and exit
  --version      show the version and exit

Escape is the back key and F10 the menu key. Drag to swipe.
Progress is kept in $XDG_DATA_HOME/zingaroo (usually ~/.local/share/zingaroo).
)";
}

} // namespace zingaroo::app
