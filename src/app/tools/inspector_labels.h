#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mortwake {

/// How an editor should show one field: a display name, column titles, buttons, a range, or when to show it.
/// Plain data beside the type descriptions; the running game never reads it.
struct InspectorLabel {
    /// What the label is: "Array", "Enum", "Header", "Button", "Name", "Toggle", "Label", "Hide", "BoxStart"...
    std::string kind;
    std::vector<std::string> texts;  ///< Titles, the heading, a display name or method names, by kind.
    float min = -1, max = -1;        ///< A range; -1 for none.
    std::string toggleField;         ///< Shown only when this field...
    std::string toggleValue;         ///< ...holds this value.
};

/// The labels of described fields, by type name and field name.
class InspectorLabels {
public:
    static void Set(std::string_view type, std::string_view field, InspectorLabel label);
    /// The field's label, or nullptr.
    static const InspectorLabel* Find(std::string_view type, std::string_view field);

private:
    static std::map<std::pair<std::string, std::string>, InspectorLabel>& Labels();
};

}  // namespace mortwake
