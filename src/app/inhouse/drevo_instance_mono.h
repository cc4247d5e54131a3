#pragma once

#include "engine/core/describe.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace mortwake {

/// The in-house library's one-instance component base: the first T to wake is the instance; Instance() finds
/// or makes one.
template <typename T>
class DrevoInstanceMono : public Component {
public:
    static T* Instance() {
        if (T* instance = instance_.TryGet()) return instance;
        T* found = World::Current().template FindComponent<T>();
        if (!found) {
            // Waking makes the new one the instance, and calls OnInstance once.
            found = &World::Current().CreateObject(Types::Of<T>()->Name()).template AddComponent<T>();
        }
        instance_ = Ref<T>(found);
        found->OnInstance();
        return found;
    }
    static bool HasInstance() { return static_cast<bool>(instance_); }

    virtual void OnInstance() {}

protected:
    void OnWake() override {
        if (instance_) return;  // a later one is left alone
        instance_ = Ref<T>(static_cast<T*>(this));
        OnInstance();
    }

private:
    static inline Ref<T> instance_;
};

}  // namespace mortwake
