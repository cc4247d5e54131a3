#pragma once

#include <mutex>
#include <string>

#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace mortwake {

/// The base of every game-wide manager: one per process, found in the loaded scenes, else made from the template
/// "Singleton/" + its class name, else on a bare object. Once any object carrying it is destroyed, Instance()
/// yields nothing for the rest of the process, so teardown never makes a manager again.
template <typename T>
class Singleton : public Component {
public:
    /// The manager, or nullptr once it has been destroyed. T must be described (its class name picks the template).
    static T* Instance();
    /// Destroys the manager for good. The game itself never calls it.
    static void DestorySingleton();

    /// One-time set-up; empty here.
    virtual void Init() {}

protected:
    /// Managers that override it call this one first.
    void OnDestroy() override { applicationIsQuitting_ = true; }

private:
    static T* Make();
    static std::string ClassName();

    static inline Ref<T> instance_;
    static inline std::recursive_mutex lock_;
    static inline bool applicationIsQuitting_ = false;
    static inline bool clearMode_ = false;
};

template <typename T>
std::string Singleton<T>::ClassName() {
    if (const TypeInfo* type = Types::Of<T>()) return type->Name();
    log::Error("a manager is not described; it has no template name");
    return "Unnamed";
}

template <typename T>
T* Singleton<T>::Instance() {
    if (applicationIsQuitting_) return nullptr;
    std::lock_guard guard(lock_);
    if (!instance_) instance_ = World::Current().FindComponent<T>();
    if (!instance_) instance_ = Make();
    return instance_.TryGet();
}

template <typename T>
T* Singleton<T>::Make() {
    const std::string name = ClassName();
    const std::string path = "Singleton/" + name;
    T* made = nullptr;
    if (Resources::Locate(path, {".json"})) {
        if (SceneObject* copy = Template::Instantiate(path)) {
            made = copy->GetComponent<T>();
            if (made) copy->SetName("(singleton) " + name);
            return made;  // a template without the manager leaves the copy and yields nothing
        }
    }
    SceneObject& object = World::Current().CreateObject("(singleton) " + name);
    return &object.AddComponent<T>();
}

template <typename T>
void Singleton<T>::DestorySingleton() {
    std::lock_guard guard(lock_);
    if (T* manager = instance_.TryGet()) {
        clearMode_ = true;
        World::Current().DestroyImmediate(manager->Owner());
        instance_.Reset();
    }
}

}  // namespace mortwake
