#include "engine/scene/bridge_delivery.h"

#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/platform/bridge.h"
#include "engine/scene/message.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace mortwake {
namespace {

bool Handles(const SceneObject& object, const std::string& method) {
    for (const auto& component : object.Components()) {
        const TypeInfo* type = component->IsAlive() ? Types::OfObject(*component) : nullptr;
        if (type && type->FindMethod(method)) return true;
    }
    return false;
}

// Two objects may share a name (a kept root and a child of a scene object): the message goes to the first root of
// the name that handles it, else the first such descendant, else the first root of the name.
SceneObject* FindReceiver(World& world, const BridgeMessage& message) {
    SceneObject* first = nullptr;
    for (const auto& root : world.Roots()) {
        if (!root->IsAlive() || root->IsEnding() || root->Name() != message.object) continue;
        if (Handles(*root, message.method)) return root.get();
        if (!first) first = root.get();
    }
    for (const auto& root : world.Roots()) {
        if (!root->IsAlive() || root->IsEnding()) continue;
        SceneObject* deep = root->FindDeep(message.object);
        if (deep && deep != root.get() && Handles(*deep, message.method)) return deep;
    }
    return first;
}

}  // namespace

int DeliverBridgeMessages(World& world) {
    int delivered = 0;
    for (BridgeMessage& message : Bridge::TakeMessages()) {
        SceneObject* receiver = FindReceiver(world, message);
        if (!receiver) {
            log::Debug("bridge: no object {} for {}", message.object, message.method);
            continue;
        }
        Value text(std::move(message.text));
        SendMessage(*receiver, message.method, std::span<const Value>(&text, 1));
        ++delivered;
    }
    return delivered;
}

}  // namespace mortwake
