#pragma once
// The world: every scene object, the frame step, systems and deferred destruction.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/system.h"

namespace mortwake {

class RoutineRunner;

/// Owns the root objects and the systems, and steps the frame. The most recently made world is the current one.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The current world; there must be one.
    static World& Current();
    static World* TryCurrent();

    /// Changes whenever any object's world pose or layer may have changed, so that a system that copies poses
    /// can skip the copy when nothing moved since its last one.
    uint64_t MovedVersion() const { return movedVersion_; }
    /// Changes whenever a component is added or an object changes parent, so that a system that caches what an
    /// object's tree holds can tell when to look again.
    uint64_t StructureVersion() const { return structureVersion_; }

    /// Makes an active object, last among the children of `parent` or among the roots.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots_; }

    /// One frame of `realSeconds` real time: every phase of system.h in order.
    void Step(float realSeconds);
    /// True while Step runs.
    bool Stepping() const { return stepping_; }
    Phase CurrentPhase() const { return phase_; }

    /// Ends the object (with its descendants) or component at the end of this frame: disable, OnDestroy, Refs test
    /// false, memory freed. Until then it goes on as before.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    /// Ends it now; its memory is freed at the end of the frame, so code may go on after destroying its own object.
    void DestroyImmediate(SceneObject& object);
    void DestroyImmediate(Component& component);

    /// The first name is an active object, a root before any deeper one; the rest goes through children (inactive
    /// ones too). nullptr when none.
    SceneObject* Find(std::string_view path) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    /// Components of active objects, roots in order and depth first; also components still waking.
    template <typename T>
    T* FindComponent(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> FindComponents(bool includeInactive = false) const;

    /// The name of the scene loaded last; empty before the first.
    const std::string& SceneName() const { return sceneName_; }
    void SetSceneName(std::string name) { sceneName_ = std::move(name); }

    /// Keeps a root object (or the root above the object) alive when another scene is loaded.
    void KeepAcrossLoads(SceneObject& object);
    /// Destroys every root not kept across loads, as loading a scene does.
    void DestroySceneObjects();

    /// The system of type T, made on first use.
    template <typename T>
    T& Get();
    /// The system of type T, or nullptr when none was made.
    template <typename T>
    T* TryGet() const;

    RoutineRunner& Routines() { return *routines_; }

private:
    friend class SceneObject;
    friend class Component;
    struct Live;

    System* FindSystem(std::type_index type) const;
    System& AddSystem(std::type_index type, std::unique_ptr<System> system);

    // Called by objects and components as their state changes.
    void Enabled(Component& component);
    void Disabled(Component& component);
    void EndObject(SceneObject& object);
    void EndComponent(Component& component);
    void Bury(std::unique_ptr<SceneObject> object);
    void Bury(std::unique_ptr<Component> component);

    void RunStarts();
    void RunFixedSteps();
    void RunHooks(Phase phase);
    void RunSystems(Phase phase);
    void RunDestruction();

    std::vector<std::unique_ptr<SceneObject>> roots_;
    uint64_t movedVersion_ = 1;
    uint64_t structureVersion_ = 1;
    std::unique_ptr<Live> live_;
    std::unique_ptr<RoutineRunner> routines_;
    std::vector<std::unique_ptr<System>> systems_;
    std::vector<std::type_index> systemTypes_;
    std::vector<std::vector<System*>> systemsByPhase_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<std::unique_ptr<SceneObject>> buriedObjects_;
    std::vector<std::unique_ptr<Component>> buriedComponents_;
    std::string sceneName_;
    World* previous_ = nullptr;
    Phase phase_ = Phase::Commit;
    bool stepping_ = false;
    bool ending_ = false;
};

/// Shorthands for the current world's destruction.
void Destroy(SceneObject& object);
void Destroy(Component& component);
void DestroyImmediate(SceneObject& object);
void DestroyImmediate(Component& component);

template <typename T>
T& World::Get() {
    if (System* found = FindSystem(typeid(T))) return static_cast<T&>(*found);
    return static_cast<T&>(AddSystem(typeid(T), std::make_unique<T>()));
}

template <typename T>
T* World::TryGet() const {
    return static_cast<T*>(FindSystem(typeid(T)));
}

template <typename T>
T* World::FindComponent(bool includeInactive) const {
    for (const auto& root : roots_) {
        if (!root->IsAlive()) continue;
        if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> World::FindComponents(bool includeInactive) const {
    std::vector<T*> found;
    for (const auto& root : roots_) {
        if (!root->IsAlive()) continue;
        auto more = root->GetComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

}  // namespace mortwake
