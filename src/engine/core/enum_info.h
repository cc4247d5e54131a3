#pragma once
// The member names of described enums.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mortwake {

/// One member of a described enum.
struct EnumMember {
    std::string name;
    int64_t value = 0;
};

/// The member names of a described enum. Values without a name (such as -1 for "none") are still valid values.
class EnumInfo {
public:
    const std::string& Name() const { return name_; }
    const std::vector<EnumMember>& Members() const { return members_; }
    /// The first member with this value, or nullptr.
    const std::string* NameOf(int64_t value) const;
    std::optional<int64_t> ValueOf(std::string_view name) const;

private:
    friend class Types;
    std::string name_;
    std::vector<EnumMember> members_;
};

}  // namespace mortwake
