/*
 * Parses XML text with pugixml and copies the elements into plain XmlElement trees, so nothing
 * returned depends on the parser's document, which dies when Parse returns.
 */
#include "engine/platform/xml_document.h"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace mortwake {
namespace {

// Copies depth first, recursing once per level of nesting; children that are not elements are
// skipped.
XmlElement Convert(const pugi::xml_node& node) {
    XmlElement element;
    element.name = node.name();
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        element.attributes.push_back({attribute.name(), attribute.value()});
    }
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element) element.children.push_back(Convert(child));
    }
    return element;
}

}  // namespace

// The pointer leads into this element, so it lasts only while `attributes` is left unchanged.
const std::string* XmlElement::Find(std::string_view attribute) const {
    for (const Attribute& listed : attributes) {
        if (listed.name == attribute) return &listed.value;
    }
    return nullptr;
}

std::optional<XmlElement> XmlDocument::Parse(std::string_view text, std::string* error) {
    pugi::xml_document document;
    pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        // The offset counts bytes from the start of `text`.
        if (error) *error = fmt::format("{} at byte {}", result.description(), result.offset);
        return std::nullopt;
    }
    // Passes over a declaration or comments that stand before the root element.
    pugi::xml_node root = document.document_element();
    if (!root) {
        if (error) *error = "no document element";
        return std::nullopt;
    }
    return Convert(root);
}

}  // namespace mortwake
