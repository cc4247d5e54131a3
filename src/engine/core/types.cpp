/*
 * Holds one process-wide registry of type and enum descriptions, looked up by C++ type or by name.
 * Entry makes a blank TypeInfo on first mention, and Register later marks it described and gives
 * it its name. Lookups by type and All pass over entries that were only mentioned. Each function
 * that touches the maps holds the registry's one mutex while it does so.
 */
#include "engine/core/types.h"

#include <mutex>
#include <unordered_map>

#include "engine/core/log.h"

namespace mortwake {
namespace {

/// Every description, made on first mention and filled by its DESCRIBE.
struct Registry {
    std::mutex mutex;
    // Held by pointer so that a TypeInfo keeps its address when the map rehashes; references from
    // Entry and the pointers in `names` rely on that.
    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> entries;
    std::unordered_map<std::string, TypeInfo*> names;
    std::unordered_map<std::type_index, std::unique_ptr<EnumInfo>> enums;
    std::unordered_map<std::string, EnumInfo*> enumNames;
};

// Built on the first call, so descriptions registering during static initialisation find it ready
// whatever order the source files initialise in.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

TypeInfo& Types::Entry(std::type_index type) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    std::unique_ptr<TypeInfo>& entry = registry.entries[type];
    if (!entry) {
        entry = std::make_unique<TypeInfo>();
        entry->type_ = type;
    }
    return *entry;
}

// `info.name_` must be set before this call, as it is the key. When two types share a name, the
// first keeps it and the second is found by type only.
void Types::Register(TypeInfo& info) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    if (info.described_) log::Error("{} is described twice; the last description holds", info.name_);
    info.described_ = true;
    TypeInfo*& named = registry.names[info.name_];
    if (named && named != &info) {
        log::Error("two types are described as {}", info.name_);
        return;
    }
    named = &info;
}

void Types::RegisterEnum(std::type_index type, std::string name, std::vector<EnumMember> members) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    std::unique_ptr<EnumInfo>& entry = registry.enums[type];
    // An enum registered again reuses its EnumInfo, so pointers handed out earlier stay valid and
    // show the new members.
    if (!entry) entry = std::make_unique<EnumInfo>();
    entry->name_ = std::move(name);
    entry->members_ = std::move(members);
    registry.enumNames[entry->name_] = entry.get();
}

// Needs no check of described_, since only Register puts types into `names`.
const TypeInfo* Types::Find(std::string_view name) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    auto found = registry.names.find(std::string(name));
    return found == registry.names.end() ? nullptr : found->second;
}

const TypeInfo* Types::Find(std::type_index type) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    auto found = registry.entries.find(type);
    // Entry may have made this one for a type that was mentioned, say as a base, but not
    // described.
    return found == registry.entries.end() || !found->second->described_ ? nullptr : found->second.get();
}

// typeid on the reference gives the object's exact dynamic type, so an undescribed class yields
// nullptr even when its base is described.
const TypeInfo* Types::OfObject(const Object& object) {
    return Find(std::type_index(typeid(object)));
}

const EnumInfo* Types::FindEnum(std::type_index type) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    auto found = registry.enums.find(type);
    return found == registry.enums.end() ? nullptr : found->second.get();
}

const EnumInfo* Types::FindEnum(std::string_view name) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    auto found = registry.enumNames.find(std::string(name));
    return found == registry.enumNames.end() ? nullptr : found->second;
}

// A snapshot: types registered after the call are not in it, though the pointers stay valid.
std::vector<const TypeInfo*> Types::All() {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    std::vector<const TypeInfo*> all;
    for (const auto& [type, info] : registry.entries) {
        if (info->described_) all.push_back(info.get());
    }
    return all;
}

}  // namespace mortwake
