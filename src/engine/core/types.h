#pragma once
// The registry of described types and enums.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/enum_info.h"
#include "engine/core/object.h"
#include "engine/core/type_info.h"

namespace mortwake {

/// The registry of described types and enums. Descriptions register during static initialisation, so query it
/// from main() on.
class Types {
public:
    /// The description of T, or nullptr when T is not described.
    template <typename T>
    static const TypeInfo* Of() {
        static const TypeInfo& info = Entry(typeid(T));
        return info.described_ ? &info : nullptr;
    }
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(std::type_index type);
    /// The description of an object's dynamic type, or nullptr.
    static const TypeInfo* OfObject(const Object& object);
    template <typename E>
    static const EnumInfo* EnumOf() {
        return FindEnum(typeid(E));
    }
    static const EnumInfo* FindEnum(std::type_index type);
    static const EnumInfo* FindEnum(std::string_view name);
    /// Every described type, in no particular order.
    static std::vector<const TypeInfo*> All();
    /// Marks T as a shared resource: holders that are copied keep pointing at the same one.
    template <typename T>
    static void ShareOnCopy() {
        Entry(typeid(T)).sharedOnCopy_ = true;
    }

    // Used by the DESCRIBE macros.
    static TypeInfo& Entry(std::type_index type);
    static void Register(TypeInfo& info);
    static void RegisterEnum(std::type_index type, std::string name, std::vector<EnumMember> members);
};

template <typename T>
bool TypeInfo::IsA() const {
    const TypeInfo* other = Types::Of<T>();
    return other && IsA(*other);
}

template <typename T>
std::unique_ptr<T> TypeInfo::NewAs() const {
    const TypeInfo* target = Types::Of<T>();
    if (!target || !IsA(*target) || !create_) return nullptr;
    static_assert(std::has_virtual_destructor_v<T> || std::is_final_v<T> || std::is_trivially_destructible_v<T>,
                  "NewAs<T> needs T to have a virtual destructor");
    return std::unique_ptr<T>(static_cast<T*>(CastTo(create_(), *target)));
}

template <typename T>
std::shared_ptr<T> TypeInfo::MakeSharedAs() const {
    const TypeInfo* target = Types::Of<T>();
    if (!target || !IsA(*target) || !makeShared_) return nullptr;
    std::shared_ptr<void> made = makeShared_();
    return std::shared_ptr<T>(made, static_cast<T*>(CastTo(made.get(), *target)));
}

}  // namespace mortwake
