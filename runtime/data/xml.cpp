/*
 * Reads XML into a tree of `XmlElement` and writes such a tree out again. Reading checks the raw
 * text, lets pugixml parse it, and copies the nodes recursively while checking what pugixml does
 * not; the first fault, a plain message, ends the work and travels up to `readXml`. Writing
 * recurses in the same way and escapes whatever a reader would drop or alter, so that data
 * survives the round trip.
 */
#include "runtime/data/xml.h"

#include "runtime/data/utf8.h"

#include <pugixml.hpp>

#include <algorithm>
#include <set>

namespace zingaroo {
namespace {

constexpr std::string_view whiteSpace = " \t\r\n";

bool isXmlCharacter(char32_t code) {
    return code == '\t' || code == '\n' || code == '\r' || (code >= 0x20 && code < 0xD800) ||
           (code >= 0xE000 && code < 0xFFFE) || (code >= 0x10000 && code <= 0x10FFFF);
}

// Works on single bytes and accepts any beyond ASCII; `isXmlName` relies on `isXmlText` to find
// out whether those form proper characters.
bool startsName(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || byte == '_' || byte == ':' ||
           static_cast<unsigned char>(byte) >= 0x80;
}

bool continuesName(char byte) {
    return startsName(byte) || (byte >= '0' && byte <= '9') || byte == '-' || byte == '.';
}

std::string trimmed(std::string text) {
    // In a text of nothing but white space the search gives npos, and npos + 1 is 0, so all of it
    // is erased.
    text.erase(text.find_last_not_of(whiteSpace) + 1);
    text.erase(0, text.find_first_not_of(whiteSpace));
    return text;
}

/// Fills `element`, or gives what is wrong. Checks the rules that pugixml leaves to its caller.
const char* convert(const pugi::xml_node& node, int depth, XmlElement& element) {
    constexpr const char* badReference = "A reference to a character that XML does not allow";
    // Checked before going down a level, which bounds the recursion whatever the input holds.
    if (depth > deepestXml)
        return "Elements nested too deeply";
    element.name = node.name();
    std::set<std::string_view> names;
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        if (!names.insert(attribute.name()).second)
            return "A repeated attribute";
        // The raw text has passed this test already, but a reference such as &#1; turns into its
        // character only during parsing.
        if (!isXmlText(attribute.value()))
            return badReference;
        element.attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node& child : node.children()) {
        // Character data and CDATA sections are joined in order: a<b/>c leaves the text "ac". The
        // new child's reference stays valid through the call, which adds only to that child's own
        // list.
        if (child.type() != pugi::node_element)
            element.text += child.value();
        else if (const char* fault = convert(child, depth + 1, element.children.emplace_back()))
            return fault;
    }
    // Beside children the text includes the indentation of the lines, which is no data.
    if (!element.children.empty())
        element.text = trimmed(element.text);
    return isXmlText(element.text) ? nullptr : badReference;
}

const char* parse(std::string_view text, XmlElement& root) {
    // pugixml does not validate the encoding itself, so broken bytes would end up in the tree.
    if (!isXmlText(text))
        return "Not UTF-8 text";
    pugi::xml_document document;
    // Read as a fragment, since pugixml would otherwise pass over text outside the root in silence.
    const pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8);
    if (!result)
        return result.description();
    const pugi::xml_node first = document.first_child();
    // Stray text counts as a node in a fragment, so it fails here just as a second root does; an
    // empty document has no first node and fails too.
    if (first.type() != pugi::node_element || first != document.last_child())
        return "Not exactly one root element";
    return convert(first, 1, root);
}

std::string escaped(std::string_view text) {
    // A reader drops a text that is all spaces, as it does the indentation.
    const bool blank = text.find_first_not_of(' ') == std::string_view::npos;
    std::string result;
    for (const char byte : text) {
        switch (byte) {
        case '&': result += "&amp;"; break;
        case '<': result += "&lt;"; break;
        case '>': result += "&gt;"; break;
        case '"': result += "&quot;"; break;
        // Written as references, since a reader turns a plain tab or line break in an attribute
        // into a space, and a line break would also split the output line.
        case '\t': result += "&#9;"; break;
        case '\n': result += "&#10;"; break;
        case '\r': result += "&#13;"; break;
        case ' ': result += blank ? "&#32;" : " "; break;
        default: result += byte;
        }
    }
    return result;
}

void print(const XmlElement& element, const std::string& indent, std::string& out) {
    out += indent + '<' + element.name;
    for (const auto& [name, value] : element.attributes)
        out += ' ' + name + "=\"" + escaped(value) + '"';
    if (element.children.empty()) {
        // No white space may be added here, because the text of an element without children is
        // read back exactly.
        out += element.text.empty() ? "/>" : '>' + escaped(element.text) + "</" + element.name + '>';
        return;
    }
    const std::string deeper = indent + "  ";
    out += ">\n";
    // Trimmed as `convert` trims it, so the added line breaks and indentation do not change what
    // is read back.
    if (const std::string text = trimmed(element.text); !text.empty())
        out += deeper + escaped(text) + '\n';
    for (const XmlElement& child : element.children) {
        print(child, deeper, out);
        out += '\n';
    }
    out += indent + "</" + element.name + '>';
}

} // namespace

const XmlElement* XmlElement::find(std::string_view childName) const {
    const auto child = std::ranges::find(children, childName, &XmlElement::name);
    return child == children.end() ? nullptr : &*child;
}

// The reference points into `children`, so appending another child may invalidate it.
XmlElement& XmlElement::provide(std::string_view childName) {
    const auto child = std::ranges::find(children, childName, &XmlElement::name);
    return child == children.end() ? children.emplace_back(XmlElement{std::string(childName)}) : *child;
}

std::optional<XmlElement> readXml(std::string_view text, std::string* error) {
    XmlElement root;
    const char* fault = parse(text, root);
    if (!fault)
        return root;
    // `error` is left untouched when reading succeeds.
    if (error)
        *error = fault;
    return std::nullopt;
}

std::string writeXml(const XmlElement& root) {
    std::string text;
    print(root, {}, text);
    return text;
}

bool isXmlText(std::string_view text) {
    while (!text.empty()) {
        const std::optional<char32_t> character = takeCharacter(text);
        if (!character || !isXmlCharacter(*character))
            return false;
    }
    return true;
}

bool isXmlName(std::string_view name) {
    // The test for emptiness must come first, as `front` needs a byte to look at.
    return !name.empty() && startsName(name.front()) && std::ranges::all_of(name, continuesName) && isXmlText(name);
}

} // namespace zingaroo
