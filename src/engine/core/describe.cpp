/*
 * Walks the field lists of described types to read, write and copy records whose type is known
 * only at run time. The shared_ptr codec picks the concrete type through the detail functions,
 * which hand over to the Describe functions; those call each field's codec, which may lead back
 * here for nested records.
 */
#include "engine/core/describe.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace mortwake {
namespace detail {

// False leaves both outputs untouched, and the shared_ptr codec then shares the original pointer
// instead of copying.
bool CopyShared(const std::type_info& dynamicType, const void* from, std::shared_ptr<void>& to, void*& toObject,
                CopyContext& context) {
    const TypeInfo* type = Types::Find(std::type_index(dynamicType));
    if (!type || type->SharedOnCopy() || !type->CanCreate()) return false;
    to = type->MakeShared();
    toObject = to.get();
    Describe::CopyFields(*type, from, toObject, context);
    return true;
}

Json WriteShared(const std::type_info& staticType, const std::type_info& dynamicType, const void* mostDerived,
                 const void* asStatic, WriteContext& context) {
    // An undescribed type can be written only as an asset path, or null if it has none; a
    // SharedOnCopy type without a path is still written out field by field.
    const TypeInfo* type = Types::Find(std::type_index(dynamicType));
    if (!type || type->SharedOnCopy()) {
        Json path = context.AssetPath(asStatic, staticType);
        if (!path.IsNull() || !type) return path;
    }
    Json json = Json::MakeObject();
    // Needed only when the types differ, as SharedRecordType falls back to the static type.
    if (dynamicType != staticType) json.Set("$type", type->Name());
    Json fields = Describe::WriteFields(*type, mostDerived, context);
    for (Json::Member& member : fields.Members()) json.Members().push_back(std::move(member));
    return json;
}

// Null without "$type" reports no error, and the codec goes on to try an asset; null with "$type"
// always comes with an error, so the codec stops there.
const TypeInfo* SharedRecordType(const Json& json, const std::type_info& staticType, ReadContext& context) {
    const TypeInfo* base = Types::Find(std::type_index(staticType));
    const Json* name = json.Find("$type");
    if (!name) return base;
    if (!name->IsString()) {
        context.Error("$type must be the name of a type");
        return nullptr;
    }
    const TypeInfo* type = Types::Find(name->AsString());
    if (!type) {
        context.Error(fmt::format("unknown type '{}'", name->AsString()));
    } else if (!base) {
        context.Error(fmt::format("the type {} is not described", staticType.name()));
    } else if (!type->IsA(*base)) {
        context.Error(fmt::format("{} is not a {}", type->Name(), base->Name()));
    } else {
        return type;
    }
    return nullptr;
}

}  // namespace detail

bool Describe::ReadFields(const TypeInfo& type, void* object, const Json& json, ReadContext& context) {
    if (!json.IsObject()) {
        context.Error(fmt::format("expected an object for {}, not {}", type.Name(), Json::KindName(json.GetKind())));
        return false;
    }
    bool ok = true;
    for (const auto& [key, value] : json.Members()) {
        if (key == "$type") continue;
        ReadContext::Step step(context, key);
        const FieldInfo* field = type.FindField(key);
        if (!field) {
            context.Error(fmt::format("{} has no field {}", type.Name(), key));
            ok = false;
            continue;
        }
        // Read stands before && ok so that an earlier failure does not skip the remaining fields.
        ok = field->Read(object, value, context) && ok;
    }
    return ok;
}

Json Describe::WriteFields(const TypeInfo& type, const void* object, WriteContext& context) {
    Json json = Json::MakeObject();
    for (const FieldInfo& field : type.Fields()) json.Members().emplace_back(field.name, field.Write(object, context));
    return json;
}

void Describe::CopyFields(const TypeInfo& type, const void* from, void* to, CopyContext& context) {
    for (const FieldInfo& field : type.Fields()) field.Copy(from, to, context);
}

bool Describe::Call(Object& object, std::string_view method, std::span<const Value> arguments) {
    const TypeInfo* type = Types::OfObject(object);
    if (!type) {
        log::Error("cannot call {} on an object whose type is not described", method);
        return false;
    }
    // The method thunks cast this void pointer straight to the described type, so it must be the
    // address of the whole object, which can differ from that of its Object base.
    return type->Call(dynamic_cast<void*>(&object), method, arguments);
}

std::string Describe::JoinErrors(const ReadContext& context) {
    return text::Join(context.Errors(), "\n");
}

}  // namespace mortwake
