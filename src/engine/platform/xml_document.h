#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mortwake {

/// One element of an XML document: its name, its attributes in document order, and its child elements.
/// Comments, text and processing instructions are left out.
struct XmlElement {
    struct Attribute {
        std::string name;
        std::string value;
    };

    std::string name;
    std::vector<Attribute> attributes;
    std::vector<XmlElement> children;

    /// The value of the first attribute of that name, or nothing.
    const std::string* Find(std::string_view attribute) const;
};

/// Reads a whole XML text into a tree of elements.
class XmlDocument {
public:
    /// The document element, or nothing with the reason (and place) in `error` when the text is not well-formed.
    static std::optional<XmlElement> Parse(std::string_view text, std::string* error = nullptr);
};

}  // namespace mortwake
