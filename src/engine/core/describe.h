#pragma once
// Type descriptions: one list of a type's fields and methods, written once at the top of its .cpp file, serves
// JSON templates and saves, XML rows, deep copies and calls by method name.
//
//     DESCRIBE(SlidingDoor, Component, FIELDS(leaf, openSeconds, holdSeconds), METHODS(Open));
//     DESCRIBE_ENUM(Stance, Standing, Crouching, None);
//
// Fields are read, written, parsed and copied by the codec of their C++ type, `CodecOf<T>`. A higher layer adds
// codecs for its own types by specialising it next to the type, where every file that describes a field of that
// type sees the specialisation.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/codec.h"
#include "engine/core/types.h"

namespace mortwake {

/// Whole-record operations through descriptions.
class Describe {
public:
    /// Reads a JSON object into a described record: members that are missing keep their values, unknown ones
    /// are errors. Returns whether all went well; what could be read is read either way.
    template <typename T>
    static bool FromJson(const Json& json, T& record, ReadContext& context) {
        return CodecOf<T>::Read(json, record, context);
    }
    template <typename T>
    static bool FromJson(const Json& json, T& record, std::string* errors = nullptr) {
        ReadContext context;
        bool ok = FromJson(json, record, context);
        if (errors) *errors = JoinErrors(context);
        return ok;
    }
    template <typename T>
    static Json ToJson(const T& record) {
        WriteContext context;
        return CodecOf<T>::Write(record, context);
    }
    /// A deep copy of every described field, inherited ones included.
    template <typename T>
    static void Copy(const T& from, T& to) {
        CopyContext context;
        CodecOf<T>::Copy(from, to, context);
    }
    template <typename T>
    static T Clone(const T& from) {
        T copy{};
        Copy(from, copy);
        return copy;
    }

    /// Type-erased forms over an object of `type`, for components and records chosen at run time.
    static bool ReadFields(const TypeInfo& type, void* object, const Json& json, ReadContext& context);
    static Json WriteFields(const TypeInfo& type, const void* object, WriteContext& context);
    static void CopyFields(const TypeInfo& type, const void* from, void* to, CopyContext& context);
    /// Calls a described method on an object of any described type; logs and returns false when it cannot.
    static bool Call(Object& object, std::string_view method, std::span<const Value> arguments = {});

private:
    static std::string JoinErrors(const ReadContext& context);
};

namespace detail {
bool CopyShared(const std::type_info& dynamicType, const void* from, std::shared_ptr<void>& to, void*& toObject,
                CopyContext& context);
Json WriteShared(const std::type_info& staticType, const std::type_info& dynamicType, const void* mostDerived,
                 const void* asStatic, WriteContext& context);
const TypeInfo* SharedRecordType(const Json& json, const std::type_info& staticType, ReadContext& context);

template <typename T>
const std::type_info& DynamicType(const T& object) {
    if constexpr (std::is_polymorphic_v<T>) {
        return typeid(object);
    } else {
        return typeid(T);
    }
}
template <typename T>
void* MostDerivedOf(T* object) {
    if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<void*>(const_cast<std::remove_cv_t<T>*>(object));
    } else {
        return const_cast<std::remove_cv_t<T>*>(object);
    }
}
}  // namespace detail

template <typename T>
bool CodecOf<std::shared_ptr<T>>::Read(const Json& json, std::shared_ptr<T>& value, ReadContext& context) {
    if (json.IsNull()) {
        value.reset();
        return true;
    }
    if (json.IsObject()) {
        if (const TypeInfo* type = detail::SharedRecordType(json, typeid(T), context)) {
            bool keep = value && type->Type() == std::type_index(detail::DynamicType(*value));
            if (!keep) {
                value = type->MakeSharedAs<T>();
                if (!value) {
                    context.Error(type->Name() + " cannot be created here");
                    return false;
                }
            }
            return Describe::ReadFields(*type, detail::MostDerivedOf(value.get()), json, context);
        }
        if (json.Contains("$type")) return false;  // SharedRecordType reported it
    }
    std::shared_ptr<void> asset = context.LoadAsset(json, typeid(T));
    value = std::static_pointer_cast<T>(asset);
    return asset != nullptr;
}

template <typename T>
Json CodecOf<std::shared_ptr<T>>::Write(const std::shared_ptr<T>& value, WriteContext& context) {
    if (!value) return Json();
    return detail::WriteShared(typeid(T), detail::DynamicType(*value), detail::MostDerivedOf(value.get()), value.get(),
                               context);
}

template <typename T>
bool CodecOf<std::shared_ptr<T>>::Parse(std::string_view, std::shared_ptr<T>&, std::string& error) {
    error = "this field cannot be written as text";
    return false;
}

template <typename T>
void CodecOf<std::shared_ptr<T>>::Copy(const std::shared_ptr<T>& from, std::shared_ptr<T>& to, CopyContext& context) {
    if (!from) {
        to.reset();
        return;
    }
    const TypeInfo* target = Types::Of<T>();
    std::shared_ptr<void> made;
    void* object = nullptr;
    if (!target ||
        !detail::CopyShared(detail::DynamicType(*from), detail::MostDerivedOf(from.get()), made, object, context)) {
        to = from;
        return;
    }
    const TypeInfo* type = Types::Find(std::type_index(detail::DynamicType(*from)));
    to = std::shared_ptr<T>(made, static_cast<T*>(type->CastTo(object, *target)));
}

// ---------------------------------------------------------------------------------------------------------------
// The macros.

/// Builds a TypeInfo for Type during static initialisation.
template <typename Type, typename Base>
class DescriptionBuilder {
public:
    explicit DescriptionBuilder(const char* name) : info_(Types::Entry(typeid(Type))) {
        // A second description of one type (two files describing it) replaces the first rather than doubling it.
        info_.ownFields_.clear();
        info_.ownMethods_.clear();
        info_.name_ = name;
        info_.type_ = typeid(Type);
        if constexpr (!std::is_void_v<Base>) {
            static_assert(std::is_base_of_v<Base, Type>, "the base named in DESCRIBE is not a base of the type");
            info_.base_ = &Types::Entry(typeid(Base));
            info_.toBase_ = [](void* object) -> void* { return static_cast<Base*>(static_cast<Type*>(object)); };
        }
        if constexpr (std::is_default_constructible_v<Type> && !std::is_abstract_v<Type>) {
            info_.create_ = []() -> void* { return new Type(); };
            info_.makeShared_ = []() -> std::shared_ptr<void> { return std::make_shared<Type>(); };
        }
    }
    ~DescriptionBuilder() { Types::Register(info_); }
    DescriptionBuilder(const DescriptionBuilder&) = delete;
    DescriptionBuilder& operator=(const DescriptionBuilder&) = delete;

    /// `Class` is Type or one of its bases, which declares the member.
    template <typename Field, typename Class>
    DescriptionBuilder& AddField(const char* name, Field Class::*member) {
        static_assert(std::is_base_of_v<Class, Type>);
        FieldInfo field;
        field.name = name;
        field.codec = &CodecFor<Field>();
        field.type = typeid(Field);
        field.declaringType = &info_;
        field.member = [member](void* object) -> void* { return &(static_cast<Type*>(object)->*member); };
        info_.ownFields_.push_back(std::move(field));
        return *this;
    }

    template <typename Class, typename Result, typename... Parameters>
    DescriptionBuilder& AddMethod(const char* name, Result (Class::*method)(Parameters...)) {
        return AddCall<Parameters...>(name, method);
    }
    template <typename Class, typename Result, typename... Parameters>
    DescriptionBuilder& AddMethod(const char* name, Result (Class::*method)(Parameters...) const) {
        return AddCall<Parameters...>(name, method);
    }

private:
    template <typename... Parameters, typename Method>
    DescriptionBuilder& AddCall(const char* name, Method method) {
        static_assert(sizeof...(Parameters) <= 2, "a method called by name takes at most two arguments");
        MethodInfo info;
        info.name = name;
        info.parameters = {detail::KindOfParameter<Parameters>()...};
        info.accepts = {detail::AcceptsFor<Parameters>()...};
        info.declaringType = &info_;
        info.invoke = [method](void* object, std::span<const Value> arguments) {
            CallWith<Parameters...>(static_cast<Type*>(object), method, arguments,
                                    std::index_sequence_for<Parameters...>{});
        };
        info_.ownMethods_.push_back(std::move(info));
        return *this;
    }

    template <typename... Parameters, typename Method, size_t... I>
    static void CallWith(Type* object, Method method, [[maybe_unused]] std::span<const Value> arguments,
                         std::index_sequence<I...>) {
        (object->*method)(detail::FromValue<Parameters>(arguments[I])...);
    }

    TypeInfo& info_;
};

}  // namespace mortwake

#define MORTWAKE_CAT_(a, b) a##b
#define MORTWAKE_CAT(a, b) MORTWAKE_CAT_(a, b)
// Repeated rescans let one list expand element by element, up to 256 elements.
#define MORTWAKE_PARENS ()
#define MORTWAKE_EXPAND(...) MORTWAKE_EXPAND4(MORTWAKE_EXPAND4(MORTWAKE_EXPAND4(MORTWAKE_EXPAND4(__VA_ARGS__))))
#define MORTWAKE_EXPAND4(...) MORTWAKE_EXPAND3(MORTWAKE_EXPAND3(MORTWAKE_EXPAND3(MORTWAKE_EXPAND3(__VA_ARGS__))))
#define MORTWAKE_EXPAND3(...) MORTWAKE_EXPAND2(MORTWAKE_EXPAND2(MORTWAKE_EXPAND2(MORTWAKE_EXPAND2(__VA_ARGS__))))
#define MORTWAKE_EXPAND2(...) MORTWAKE_EXPAND1(MORTWAKE_EXPAND1(MORTWAKE_EXPAND1(MORTWAKE_EXPAND1(__VA_ARGS__))))
#define MORTWAKE_EXPAND1(...) __VA_ARGS__
#define MORTWAKE_FOR_EACH(macro, ...) __VA_OPT__(MORTWAKE_EXPAND(MORTWAKE_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define MORTWAKE_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(MORTWAKE_FOR_EACH_AGAIN MORTWAKE_PARENS(macro, __VA_ARGS__))
#define MORTWAKE_FOR_EACH_AGAIN() MORTWAKE_FOR_EACH_STEP

#define MORTWAKE_FIELD(name) .AddField(#name, &Self::name)
#define MORTWAKE_METHOD(name) .AddMethod(#name, &Self::name)
#define MORTWAKE_ENUM_MEMBER(name) ::mortwake::EnumMember{#name, static_cast<int64_t>(Self::name)},

/// The data fields of a DESCRIBE, which must be accessible from the .cpp file.
#define FIELDS(...) (void)(builder MORTWAKE_FOR_EACH(MORTWAKE_FIELD, __VA_ARGS__))
/// The methods of a DESCRIBE that can be called by name, each with at most two simple arguments.
#define METHODS(...) (void)(builder MORTWAKE_FOR_EACH(MORTWAKE_METHOD, __VA_ARGS__))

/// Describes a class: DESCRIBE(Type, Base or void, FIELDS(...), METHODS(...)), at namespace scope in its .cpp.
#define DESCRIBE(Type, Base, ...)                                                          \
    [[maybe_unused]] static const bool MORTWAKE_CAT(mortwakeDescribed, __COUNTER__) = [] { \
        using Self = Type;                                                                 \
        ::mortwake::DescriptionBuilder<Self, Base> builder(#Type);                         \
        __VA_ARGS__;                                                                       \
        return true;                                                                       \
    }()

/// Gives an enum's member names at run time: DESCRIBE_ENUM(Enum, A, B, C). Values come from the enum itself.
#define DESCRIBE_ENUM(Enum, ...)                                                                                      \
    [[maybe_unused]] static const bool MORTWAKE_CAT(mortwakeDescribed, __COUNTER__) = [] {                            \
        using Self = Enum;                                                                                            \
        ::mortwake::Types::RegisterEnum(typeid(Self), #Enum, {MORTWAKE_FOR_EACH(MORTWAKE_ENUM_MEMBER, __VA_ARGS__)}); \
        return true;                                                                                                  \
    }()
