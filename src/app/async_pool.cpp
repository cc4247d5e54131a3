#include "app/async_pool.h"

#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE(AsyncPool, Component, FIELDS(resource));

AsyncPool& AsyncPool::Create(const std::string& name, const std::string& resource, int count, SceneObject* parent) {
    SceneObject& object = World::Current().CreateObject(name, parent);
    auto& pool = object.AddComponent<AsyncPool>();
    pool.resource = resource;
    for (int i = 0; i < count && !pool.failed_; ++i) pool.Make();
    return pool;
}

bool AsyncPool::IsFree(SceneObject& object) {
    if (!object.ActiveSelf()) return true;
    auto systems = object.GetComponentsInChildren<ParticleSystem>();
    if (systems.empty()) return false;
    for (ParticleSystem* particles : systems) {
        if (particles->IsBusy()) return false;
    }
    return true;
}

SceneObject* AsyncPool::Make() {
    if (failed_) return nullptr;
    SceneObject* made = Template::Instantiate(resource, &Owner());
    if (!made) {
        failed_ = true;
        log::Error("{}: cannot make {}", Path(), resource);
        return nullptr;
    }
    made->SetActive(false);
    objects_.emplace_back(made);
    return made;
}

SceneObject* AsyncPool::Take() {
    for (const auto& entry : objects_) {
        if (entry && IsFree(*entry)) return entry.Get();
    }
    return Make();
}

SceneObject* AsyncPool::Spawn(const Vec3& position, const Quat& rotation) {
    SceneObject* object = Take();
    if (!object) return nullptr;
    object->SetActive(false);  // a finished effect still switched on starts again from its wake
    object->SetPose(position, rotation);
    object->SetActive(true);
    for (ParticleSystem* particles : object->GetComponentsInChildren<ParticleSystem>()) {
        particles->Clear(false);
        particles->Play(false);
    }
    return object;
}

void AsyncPool::Recycle(SceneObject& object) {
    object.SetActive(false);
    object.SetParent(&Owner(), true);
}

void AsyncPool::Clear() {
    objects_.clear();
    failed_ = false;
}

}  // namespace mortwake
