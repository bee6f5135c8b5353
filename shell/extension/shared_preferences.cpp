/*
 * Keeps a tree of XML elements in memory and mirrors it to a file. The constructor reads the file
 * into the tree; lookups then go to the tree alone, and flush writes it out as a whole. Changes to
 * shortcuts flush at once, whereas a changed property waits for the next flush, whatever causes
 * it. A failed write leaves the tree as it is.
 */
#include "shell/extension/shared_preferences.h"

#include <algorithm>

namespace zingaroo {
namespace {

constexpr std::string_view declaration = R"(<?xml version="1.0" encoding="utf-8"?>)";
constexpr const char* listName = "installedShortcuts";
constexpr const char* entryName = "shortcut";

using Attribute = std::pair<std::string, std::string>;

std::string orDefault(std::string_view given, std::string_view standard) {
    return std::string(given.empty() ? standard : given);
}

XmlElement createXMLData() {
    const XmlElement data{.name = std::string(SharedPreferences::defaultGroup),
                          .attributes = {{"version", std::string(SharedPreferences::VERSION)}}};
    return {.name = "preferences", .children = {data, XmlElement{listName}}};
}

// The closure holds a view of the key, so the key's characters must outlive it. An entry with
// child elements never matches.
auto isEntryOf(std::string_view key) {
    return [key](const XmlElement& entry) {
        return entry.name == entryName && entry.children.empty() && entry.text == key;
    };
}

std::string withLineEnding(std::string_view text, std::string_view ending) {
    std::string result;
    for (const char byte : text) {
        if (byte == '\n')
            result += ending;
        else
            result += byte;
    }
    return result;
}

} // namespace

// prefsFile_ is built from fileName_, which must therefore be declared before it: folder x/ and
// file y.xml give x/y.xml.
SharedPreferences::SharedPreferences(Documents& documents, Log& log, std::string_view fileName, std::string_view folder,
                                     std::string_view familyName)
    : documents_(documents), log_(log), fileName_(orDefault(fileName, "quillorySharedPreferences.xml")),
      familyName_(orDefault(familyName, "Quillory Games")), prefsFile_(orDefault(folder, "quillory/") + fileName_),
      prefsXML_(createXMLData()) {
    readXML();
}

void SharedPreferences::readXML() {
    // A missing file is created from the default tree, and a readable one replaces that tree. One
    // that cannot be read or parsed leaves the default tree in memory and canAccessStorage_ false,
    // with nothing written here.
    const FileContent file = documents_.read(prefsFile_);
    if (file.status == FileContent::Status::Missing) {
        report(".readXML() - File " + fileName_ + " not found, creating.");
        flush();
        return;
    }
    std::string error;
    if (file.status == FileContent::Status::Failed) {
        error = file.text;
    } else if (std::optional<XmlElement> root = readXml(file.text, &error)) {
        prefsXML_ = std::move(*root);
        canAccessStorage_ = true;
        return;
    }
    report(".readXML() - Error, failed to open prefs XML '" + prefsFile_ + "' file. " + error);
}

bool SharedPreferences::flush() {
    const std::string text = std::string(declaration) + '\n' + writeXml(prefsXML_);
    if (isDebug)
        report(".writeXMLData() - " + text);
    // Line endings are converted only for the file; the debug log above shows plain line feeds.
    canAccessStorage_ = documents_.write(prefsFile_, withLineEnding(text, documents_.lineEnding()));
    if (!canAccessStorage_)
        report(".writeXMLData() - Error, failed to write prefs XML '" + prefsFile_ + "' file.");
    return canAccessStorage_;
}

bool SharedPreferences::resetToDefault() {
    // The whole tree is replaced, including what other games have put there.
    prefsXML_ = createXMLData();
    return flush();
}

bool SharedPreferences::hasInstalledShortcut(std::string_view key) const {
    // The file may hold several lists of that name, so all of them count.
    return std::ranges::any_of(prefsXML_.children, [key](const XmlElement& list) {
        return list.name == listName && std::ranges::any_of(list.children, isEntryOf(key));
    });
}

bool SharedPreferences::setInstalledShortcut(std::string_view key) {
    if (key.empty() || !canList(key) || hasInstalledShortcut(key))
        return false;
    prefsXML_.provide(listName).children.push_back({.name = entryName, .text = std::string(key)});
    // The method's result tells that the key was listed, not that it reached the file;
    // canAccessStorage tells that.
    flush();
    return true;
}

bool SharedPreferences::deleteInstalledShortcut(std::string_view key) {
    for (XmlElement& list : prefsXML_.children) {
        const auto entry = std::ranges::find_if(list.children, isEntryOf(key));
        if (list.name == listName && entry != list.children.end()) {
            // Erasing invalidates iterators into this list, so the method returns soon after. A
            // second entry of the same key would stay.
            list.children.erase(entry);
            flush();
            return true;
        }
    }
    return false;
}

bool SharedPreferences::hasProperty(std::string_view name, std::string_view group) const {
    return findProperty(name, group) != nullptr;
}

std::string SharedPreferences::getProperty(std::string_view name, std::string_view defaultValue,
                                           std::string_view group) const {
    const std::string* value = findProperty(name, group);
    return value ? *value : std::string(defaultValue);
}

bool SharedPreferences::setProperty(std::string_view name, const Value& value, std::string_view group) {
    const std::string text = value.text();
    if (!isXmlName(name) || !isXmlName(group) || !isXmlText(text))
        return false;
    if (text.empty() || value == Value(false)) {
        // False is stored as absence: setting sound to false removes it, and getProperty then
        // answers with the caller's default. This succeeds even if there was nothing to remove.
        deleteProperty(name, group);
        return true;
    }
    auto& attributes = prefsXML_.provide(group).attributes;
    // An existing attribute is overwritten in place, since XML allows a name only once in an
    // element.
    if (const auto attribute = std::ranges::find(attributes, name, &Attribute::first); attribute != attributes.end())
        attribute->second = text;
    else
        attributes.emplace_back(name, text);
    return true;
}

bool SharedPreferences::deleteProperty(std::string_view name, std::string_view group) {
    // Checked first, so that provide is called only for a group that exists.
    if (!hasProperty(name, group))
        return false;
    std::erase_if(prefsXML_.provide(group).attributes,
                  [name](const Attribute& attribute) { return attribute.first == name; });
    return true;
}

// Points into the tree, so the result holds only until the tree changes. Null means no such group
// or attribute, which keeps a missing property apart from an empty one.
const std::string* SharedPreferences::findProperty(std::string_view name, std::string_view group) const {
    const XmlElement* element = prefsXML_.find(group);
    if (!element)
        return nullptr;
    const auto attribute = std::ranges::find(element->attributes, name, &Attribute::first);
    return attribute == element->attributes.end() ? nullptr : &attribute->second;
}

void SharedPreferences::report(const std::string& line) {
    log_.write(std::string(TAG) + line);
}

} // namespace zingaroo
