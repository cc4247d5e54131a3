#pragma once
// The parts scene objects are made of.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/routine.h"

namespace mortwake {

class SceneObject;
class World;

/// A piece of behaviour or data attached to a scene object, which owns it. The world calls its hooks:
/// OnWake and OnEnable inside the call that causes them (an add, an activation, a copy), OnStart before its first
/// frame, then the per-frame hooks while it is enabled on an active object, OnDisable and OnDestroy at its end.
class Component : public Object {
public:
    ~Component() override;

    SceneObject& Owner() const { return *owner_; }
    World& GetWorld() const;

    /// Its own switch; it only runs while also on an object that is active in the hierarchy.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return live_; }

    /// Components of one phase run by this number, lowest first, then in the order they were enabled.
    /// Read each time the component is enabled.
    virtual int Order() const { return 0; }

    /// Runs `routine` up to its first wait and keeps it running across frames. Refused, with a log line, when the
    /// object is not active in the hierarchy.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    /// The owner's path and the component's type, for log lines.
    std::string Path() const;

    template <typename T>
    T* GetComponent() const;

protected:
    Component() = default;

    /// Once, when its object is first active in the hierarchy (or at once when added to an active one).
    virtual void OnWake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before its first frame, after whoever added it has set its fields.
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnAfterFrame() {}
    virtual void OnGui() {}
    /// Once, when it or its object is destroyed, if it ever woke.
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class World;
    friend class RoutineRunner;

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool woken_ = false;
    bool live_ = false;  ///< Between OnEnable and OnDisable.
    bool started_ = false;
    bool ending_ = false;  ///< Destruction has begun; no hook but OnDisable and OnDestroy runs.
    bool destroyQueued_ = false;
    int order_ = 0;  ///< Order() when last enabled.
    uint64_t enableSerial_ = 0;
    int routineCount_ = 0;
};

}  // namespace mortwake

#include "engine/scene/scene_object.h"

namespace mortwake {
template <typename T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
}  // namespace mortwake
