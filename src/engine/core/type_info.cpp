/*
 * Answers questions about a described class by walking the chain of base_ pointers, and keeps a
 * flattened list of its own and inherited members. The list and name queries go through Build,
 * which merges the base's lists with the type's own on first use and is a single atomic load
 * afterwards. Call looks a method up that way and turns both kinds of failure into a log line and
 * false.
 */
#include "engine/core/type_info.h"

#include <algorithm>
#include <mutex>

#include "engine/core/log.h"

namespace mortwake {
namespace {

// Guards the lazy building of inherited lists, which may run on any thread.
std::mutex buildMutex;

}  // namespace

// Compares addresses, not names, which works because the registry keeps one TypeInfo per type.
bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* type = this; type; type = type->base_) {
        if (type == &other) return true;
    }
    return false;
}

// Applies one toBase_ step per level, since a base part may lie at another address than the whole
// object. A null object, a missing step or a chain that ends before `target` gives nullptr.
void* TypeInfo::CastTo(void* object, const TypeInfo& target) const {
    for (const TypeInfo* type = this; type && object; type = type->base_) {
        if (type == &target) return object;
        if (!type->toBase_) return nullptr;
        object = type->toBase_(object);
    }
    return nullptr;
}

void TypeInfo::Build() const {
    if (built_.load(std::memory_order_acquire)) return;
    // The base is built before the lock is taken: buildMutex is not recursive, so building it
    // under the lock would lock the mutex twice on one thread.
    if (base_) base_->Build();
    std::lock_guard lock(buildMutex);
    // Another thread may have finished the work while this one waited for the lock.
    if (built_.load(std::memory_order_relaxed)) return;
    fields_.clear();
    methods_.clear();
    if (base_ && base_->described_) {
        for (FieldInfo field : base_->fields_) {
            // The new step goes in front because it runs first: for C over B over A, a field of A
            // holds B-to-A in B's list and C-to-B, B-to-A in C's.
            field.upcasts.insert(field.upcasts.begin(), toBase_);
            fields_.push_back(std::move(field));
        }
        for (MethodInfo method : base_->methods_) {
            method.upcasts.insert(method.upcasts.begin(), toBase_);
            methods_.push_back(std::move(method));
        }
    }
    // A name the type declares again replaces the inherited entry where it stands.
    auto merge = [](auto& list, const auto& own) {
        for (const auto& entry : own) {
            auto same = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.name == entry.name; });
            if (same != list.end()) {
                *same = entry;
            } else {
                list.push_back(entry);
            }
        }
    };
    // With base fields a, b and own fields b, c the result is a, own b, c, at indexes 0, 1, 2.
    merge(fields_, ownFields_);
    merge(methods_, ownMethods_);
    for (size_t i = 0; i < fields_.size(); ++i) fieldIndex_[fields_[i].name] = i;
    for (size_t i = 0; i < methods_.size(); ++i) methodIndex_[methods_[i].name] = i;
    // Set last, with release order, so a thread that reads true without the lock also sees the
    // finished lists and indexes.
    built_.store(true, std::memory_order_release);
}

const std::vector<FieldInfo>& TypeInfo::Fields() const {
    Build();
    return fields_;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    Build();
    auto found = fieldIndex_.find(name);
    return found == fieldIndex_.end() ? nullptr : &fields_[found->second];
}

const std::vector<MethodInfo>& TypeInfo::Methods() const {
    Build();
    return methods_;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    Build();
    auto found = methodIndex_.find(name);
    return found == methodIndex_.end() ? nullptr : &methods_[found->second];
}

bool TypeInfo::Call(void* object, std::string_view method, std::span<const Value> arguments) const {
    const MethodInfo* found = FindMethod(method);
    if (!found) {
        log::Error("{} has no described method {}", name_, method);
        return false;
    }
    std::string error;
    if (!found->Call(object, arguments, &error)) {
        log::Error("{}.{}", name_, error);
        return false;
    }
    return true;
}

}  // namespace mortwake
