/*
 * Keeps field labels in one map keyed by type and field name; setting a pair again replaces its
 * label.
 */
#include "app/tools/inspector_labels.h"

namespace mortwake {

std::map<std::pair<std::string, std::string>, InspectorLabel>& InspectorLabels::Labels() {
    // Built on first use, so static initialisers in other source files can already call Set.
    static std::map<std::pair<std::string, std::string>, InspectorLabel> labels;
    return labels;
}

void InspectorLabels::Set(std::string_view type, std::string_view field, InspectorLabel label) {
    Labels()[{std::string(type), std::string(field)}] = std::move(label);
}

const InspectorLabel* InspectorLabels::Find(std::string_view type, std::string_view field) {
    auto found = Labels().find({std::string(type), std::string(field)});
    return found == Labels().end() ? nullptr : &found->second;
}

}  // namespace mortwake
