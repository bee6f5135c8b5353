#pragma once

#include "runtime/data/value.h"
#include "runtime/data/xml.h"
#include "runtime/device/log.h"
#include "runtime/services/documents.h"

namespace zingaroo {

/// An XML file in the user's documents folder that the maker's games share. It lists the link shortcuts that have been
/// made, and holds properties as attributes. Elements and attributes that other games put there are kept.
class SharedPreferences {
public:
    /// The prefix of its log lines.
    static constexpr std::string_view TAG = "SharedPreferences";
    /// The version of the file's format.
    static constexpr std::string_view VERSION = "1";
    static constexpr std::string_view defaultGroup = "data";

    /// Reads the file, or creates it if it is missing. An empty argument stands for its default; `folder` ends in "/".
    SharedPreferences(Documents& documents, Log& log, std::string_view fileName = {}, std::string_view folder = {},
                      std::string_view familyName = {});

    const std::string& fileName() const { return fileName_; }
    const std::string& familyName() const { return familyName_; }
    /// Whether the last read or write succeeded. A change whose write failed is stored by the next that succeeds.
    bool canAccessStorage() const { return canAccessStorage_; }

    /// Writes the file.
    bool flush();
    /// Writes a fresh file.
    bool resetToDefault();

    // Link shortcuts, by key. Each change writes the file.

    /// False for a key that XML cannot carry, which is never listed.
    static bool canList(std::string_view key) { return isXmlText(key); }
    bool hasInstalledShortcut(std::string_view key) const;
    /// Whether the key was added: not if it is empty or listed already.
    bool setInstalledShortcut(std::string_view key);
    /// Removes the first entry of that key; false if there is none.
    bool deleteInstalledShortcut(std::string_view key);

    // Properties: the attributes of a group element. Only `flush` writes them.

    bool hasProperty(std::string_view name, std::string_view group = defaultGroup) const;
    std::string getProperty(std::string_view name, std::string_view defaultValue = {},
                            std::string_view group = defaultGroup) const;
    /// An empty or false value removes the property. False for a name or a value that XML cannot carry.
    bool setProperty(std::string_view name, const Value& value, std::string_view group = defaultGroup);
    /// False if there was none.
    bool deleteProperty(std::string_view name, std::string_view group = defaultGroup);

    /// Adds the content to the log whenever it is written.
    bool isDebug = false;

private:
    void readXML();
    const std::string* findProperty(std::string_view name, std::string_view group) const;
    void report(const std::string& line);

    Documents& documents_;
    Log& log_;
    std::string fileName_;
    std::string familyName_;
    std::string prefsFile_;
    XmlElement prefsXML_;
    bool canAccessStorage_ = false;
};

} // namespace zingaroo
