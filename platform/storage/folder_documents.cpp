/*
 * Judges a document's path by its text alone, then hands it to the atomic file functions. A failed
 * read carries its reason; a failed write logs it.
 */
#include "platform/storage/folder_documents.h"

#include "platform/storage/atomic_file.h"

#include <algorithm>

namespace zingaroo::platform {
namespace {

constexpr const char* outsideFolder = "Not inside the documents folder";

// Whole components are compared: "a/../b" is refused although it ends inside, while "a..b" passes.
bool staysInside(const std::filesystem::path& path) {
    return path.is_relative() && path.has_filename() && std::find(path.begin(), path.end(), "..") == path.end();
}

} // namespace

FileContent FolderDocuments::read(const std::string& path) {
    return staysInside(path) ? readFile(folder_ / path) : FileContent{FileContent::Status::Failed, outsideFolder};
}

bool FolderDocuments::write(const std::string& path, std::string_view bytes) {
    std::string error = outsideFolder;
    if (staysInside(path) && replaceFile(folder_ / path, bytes, &error, Durability::Synced, AtLink::Refuse))
        return true;
    log_.write("documents: " + path + " cannot be written (" + error + ")");
    return false;
}

} // namespace zingaroo::platform
