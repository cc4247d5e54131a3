#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

/// A pool of scene objects made from one template, kept under the pool's own object. An object is free again
/// once it is inactive, or once the particles it played have all died.
// TODO: the template's background load on first use; it is instantiated synchronously for now.
class AsyncPool : public Component {
public:
    /// The template resource the pool's objects are made from.
    std::string resource;

    /// Makes a pool object named `name` under `parent` with `count` objects made at once.
    static AsyncPool& Create(const std::string& name, const std::string& resource, int count, SceneObject* parent);

    /// A free object, made when none is free; it stays inactive under the pool. nullptr when the template fails.
    SceneObject* Take();
    /// A free object placed at the pose, activated and its particles restarted.
    SceneObject* Spawn(const Vec3& position, const Quat& rotation);
    /// Puts the object back under the pool, inactive.
    void Recycle(SceneObject& object);
    /// Forgets every object (they die with their scene) and the template.
    void Clear();
    int Count() const { return static_cast<int>(objects_.size()); }

private:
    SceneObject* Make();
    static bool IsFree(SceneObject& object);

    std::vector<Ref<SceneObject>> objects_;
    bool failed_ = false;  ///< The template could not be made; not tried again.
};

}  // namespace mortwake
