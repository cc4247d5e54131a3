/*
 * Reads values out of JSON objects, turning missing or unsuitable ones into a fallback or null;
 * numbers pass through TextOf, so 42 and "42" read alike.
 */
#include "sdk/adverts/ad_json.h"

#include "engine/core/text.h"

namespace mortwake {

std::string AdJson::TextOf(const Json& value) {
    return value.IsString() ? value.AsString() : value.Dump();
}

int AdJson::OptInt(const Json& object, std::string_view key, int def) {
    const Json* value = object.Find(key);
    if (!value || value->IsNull()) return def;
    // Refused before the text step, so 12.0 gives the fallback although its value is whole.
    if (value->IsFloat() || value->IsBool()) return def;
    return text::ParseInt(TextOf(*value)).value_or(def);
}

std::string AdJson::OptString(const Json& object, std::string_view key, std::string_view def) {
    const Json* value = object.Find(key);
    if (!value || value->IsNull()) return std::string(def);
    return TextOf(*value);
}

const Json* AdJson::OptJson(const Json& object, std::string_view key) {
    const Json* value = object.Find(key);
    // Points into the given object, so it is valid only while that object is alive and unchanged.
    return value && value->IsObject() ? value : nullptr;
}

const Json* AdJson::OptArray(const Json& object, std::string_view key) {
    const Json* value = object.Find(key);
    return value && value->IsArray() ? value : nullptr;
}

}  // namespace mortwake
