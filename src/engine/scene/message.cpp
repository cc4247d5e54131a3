/*
 * Finds a described method by name on each living component of an object and calls it under a
 * guard, so that a fault in one call leaves the rest to run.
 */
#include "engine/scene/message.h"

#include "engine/core/log.h"
#include "engine/scene/hook_guard.h"
#include "engine/scene/world.h"

namespace mortwake {

int SendMessage(SceneObject& object, std::string_view method, std::span<const Value> arguments) {
    int called = 0;
    // A call may add or remove components: walk a copy, and skip those that ended meanwhile.
    std::vector<Component*> components;
    for (const auto& component : object.Components()) components.push_back(component.get());
    for (Component* component : components) {
        if (!component->IsAlive()) continue;
        const TypeInfo* type = Types::OfObject(*component);
        const MethodInfo* found = type ? type->FindMethod(method) : nullptr;
        if (!found) continue;
        std::string error;
        detail::GuardHook(*component, method, [&] {
            // The cast gives the address of the whole object, which can differ from that of its
            // Component base when a class has several bases.
            if (!found->Call(dynamic_cast<void*>(component), arguments, &error)) {
                log::Error("{}: {}", component->Path(), error);
            }
        });
        // Counts failed calls too.
        ++called;
    }
    if (called == 0) log::Warning("{}: no component has a method {}", object.Path(), method);
    return called;
}

}  // namespace mortwake
