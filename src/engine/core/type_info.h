#pragma once
// What is known about a described class.

#include <atomic>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/field_info.h"
#include "engine/core/method_info.h"
#include "engine/core/upcast.h"

namespace mortwake {

/// Everything known about a described class: its name as written, its base, its fields and methods (inherited
/// ones included, the base's first) and a factory when it is default-constructible and not abstract.
class TypeInfo {
public:
    const std::string& Name() const { return name_; }
    std::type_index Type() const { return type_; }
    /// The described base, or nullptr.
    const TypeInfo* Base() const { return base_ && base_->described_ ? base_ : nullptr; }
    bool IsDescribed() const { return described_; }
    /// Whether this type is `other` or derives from it.
    bool IsA(const TypeInfo& other) const;
    template <typename T>
    bool IsA() const;

    /// Own and inherited fields, the base's first. A field redeclared by a derived type replaces the base's.
    const std::vector<FieldInfo>& Fields() const;
    /// The fields this type declares itself, in the order its description lists them.
    const std::vector<FieldInfo>& OwnFields() const { return ownFields_; }
    const FieldInfo* FindField(std::string_view name) const;
    const std::vector<MethodInfo>& Methods() const;
    const MethodInfo* FindMethod(std::string_view name) const;
    /// Calls a method by name; logs and returns false when there is none or the arguments do not fit.
    bool Call(void* object, std::string_view method, std::span<const Value> arguments) const;

    bool CanCreate() const { return create_ != nullptr; }
    /// A new default object of this type, which the caller owns as this type; nullptr when it cannot be created.
    void* New() const { return create_ ? create_() : nullptr; }
    std::shared_ptr<void> MakeShared() const { return makeShared_ ? makeShared_() : nullptr; }
    /// A new default object seen as T, or nullptr when this type cannot be created or is not a T.
    template <typename T>
    std::unique_ptr<T> NewAs() const;
    template <typename T>
    std::shared_ptr<T> MakeSharedAs() const;
    /// Converts a pointer to an object of this type into one to the described base `target`; nullptr when this
    /// type is not a `target`.
    void* CastTo(void* object, const TypeInfo& target) const;

    /// Whether holders copying a shared pointer to this type share it rather than copy it.
    bool SharedOnCopy() const { return sharedOnCopy_; }

private:
    friend class Types;
    template <typename Type, typename Base>
    friend class DescriptionBuilder;

    void Build() const;

    std::string name_;
    std::type_index type_ = typeid(void);
    TypeInfo* base_ = nullptr;
    Upcast toBase_ = nullptr;
    bool described_ = false;
    bool sharedOnCopy_ = false;
    void* (*create_)() = nullptr;
    std::shared_ptr<void> (*makeShared_)() = nullptr;
    std::vector<FieldInfo> ownFields_;
    std::vector<MethodInfo> ownMethods_;

    mutable std::atomic<bool> built_ = false;
    mutable std::vector<FieldInfo> fields_;
    mutable std::vector<MethodInfo> methods_;
    mutable std::unordered_map<std::string_view, size_t> fieldIndex_;
    mutable std::unordered_map<std::string_view, size_t> methodIndex_;
};

}  // namespace mortwake
