#pragma once
// The data fields of described types.

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/codec.h"
#include "engine/core/upcast.h"

namespace mortwake {

class TypeInfo;

/// A data field of a described type.
struct FieldInfo {
    std::string name;
    const Codec* codec = nullptr;
    std::type_index type = typeid(void);
    /// The type that declares the field, which is a base for an inherited field.
    const TypeInfo* declaringType = nullptr;

    /// The field inside an object of the type whose Fields() list this entry came from.
    void* Address(void* object) const;
    const void* Address(const void* object) const { return Address(const_cast<void*>(object)); }

    bool Read(void* object, const Json& json, ReadContext& context) const {
        return codec->read(json, Address(object), context);
    }
    Json Write(const void* object, WriteContext& context) const { return codec->write(Address(object), context); }
    bool Parse(void* object, std::string_view text, std::string& error) const {
        return codec->parse(text, Address(object), error);
    }
    void Copy(const void* from, void* to, CopyContext& context) const {
        codec->copy(Address(from), Address(to), context);
    }

    std::function<void*(void*)> member;  ///< From the declaring type to the field.
    std::vector<Upcast> upcasts;         ///< From the listing type to the declaring type.
};

}  // namespace mortwake
