#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

/// Copies of one object template inside a battle scene (enemies of one kind, hit effects, tracers), made once and
/// reused: an inactive copy is taken before a new one is made. The pool never shrinks.
class AsyncPool : public Component {
public:
    std::string prefabPath;

    /// A pool on a new object of the current scene, with `startNum` inactive copies (0: the template loads later).
    static AsyncPool* Init(std::string_view poolName, std::string_view path, int startNum);
    void InitPool(int num);
    /// The first copy that is off itself, unchanged; else a new copy, active as the template is.
    SceneObject* GetObject();
    template <typename T>
    T* GetObject() {
        SceneObject* object = GetObject();
        return object ? object->GetComponent<T>() : nullptr;
    }
    /// Places a copy at `position` and `rotation` and hands it to the callback, loading the template in the
    /// background first when it is not loaded yet.
    void CreateObjectAsync(Vec3 position, Quat rotation, Action<SceneObject&> loadCallBack);
    /// Forgets every copy and the template; nothing is destroyed.
    void Clear();

    bool TemplateLoaded() const { return static_cast<bool>(template_); }
    int Count() const { return static_cast<int>(objects_.size()); }

private:
    /// Reads the template now and keeps it, hidden, under the pool.
    bool LoadTemplate();
    SceneObject* MakeCopy();
    Routine LoadThenCreate(Vec3 position, Quat rotation, Action<SceneObject&> loadCallBack);

    Ref<SceneObject> template_;
    bool templateActive_ = true;
    std::vector<Ref<SceneObject>> objects_;
};

}  // namespace mortwake
