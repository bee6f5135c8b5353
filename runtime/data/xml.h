#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zingaroo {

/// An element with all that it holds. Made for data rather than prose: an element's text is kept as one piece,
/// wherever it stood among the children, and comments are not kept at all.
struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes = {};
    /// Exact in an element without children; beside children it loses the white space around it.
    std::string text = {};
    std::vector<XmlElement> children = {};

    bool operator==(const XmlElement&) const = default;

    /// The first child of that name, or null.
    const XmlElement* find(std::string_view childName) const;
    /// The first child of that name, appended if there is none.
    XmlElement& provide(std::string_view childName);
};

/// How deep elements may be nested, the root included.
inline constexpr int deepestXml = 64;

/// The root of the UTF-8 document in `text`, or nothing, with the reason in `error`.
/// Safe for text from outside: no entity is expanded or fetched.
std::optional<XmlElement> readXml(std::string_view text, std::string* error = nullptr);

/// One element per line, indented by two spaces per level, with neither a declaration nor a final line feed. The only
/// line breaks are those between the lines. Names must pass `isXmlName`, texts and values `isXmlText`.
std::string writeXml(const XmlElement& root);

/// Whether XML can carry it: UTF-8 with no control characters but tabs and line breaks.
bool isXmlText(std::string_view text);
bool isXmlName(std::string_view name);

} // namespace zingaroo
