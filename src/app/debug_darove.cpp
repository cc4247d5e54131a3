/*
 * Joins texts with line breaks between them and none at the end; an empty list gives an empty
 * string.
 */
#include "app/debug_darove.h"

namespace mortwake {

std::string DebugDarove::Join(const std::vector<std::string>& texts) {
    std::string joined;
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i) joined.push_back('\n');
        joined.append(texts[i]);
    }
    return joined;
}

}  // namespace mortwake
