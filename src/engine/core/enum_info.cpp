/*
 * Looks enum members up by value or by exact, case-sensitive name, scanning them in list order.
 */
#include "engine/core/enum_info.h"

namespace mortwake {

// The pointer refers into members_ and lasts only as long as that element.
const std::string* EnumInfo::NameOf(int64_t value) const {
    for (const EnumMember& member : members_) {
        if (member.value == value) return &member.name;
    }
    return nullptr;
}

std::optional<int64_t> EnumInfo::ValueOf(std::string_view name) const {
    for (const EnumMember& member : members_) {
        if (member.name == name) return member.value;
    }
    return std::nullopt;
}

}  // namespace mortwake
