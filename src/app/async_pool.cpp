/*
 * Keeps one hidden template and a growing list of its copies under the pool's own object, and
 * serves requests from the inactive copies first. A copy returns to the pool simply by being
 * switched off. Both kinds of request scan the list, load the template if need be and end in
 * MakeCopy, which alone adds to the list. The asynchronous one waits in a routine before a first
 * load, then sets the pose and runs the callback itself.
 */
#include "app/async_pool.h"

#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE(AsyncPool, Component, FIELDS(prefabPath));

AsyncPool* AsyncPool::Init(std::string_view poolName, std::string_view path, int startNum) {
    SceneObject& object = World::Current().CreateObject(std::string(poolName));
    AsyncPool& pool = object.AddComponent<AsyncPool>();
    pool.prefabPath = path;
    pool.InitPool(startNum);
    return &pool;
}

bool AsyncPool::LoadTemplate() {
    if (template_) return true;
    SceneObject* loaded = Template::Instantiate(prefabPath, &Owner());
    if (!loaded) {
        log::Error("the pool {} has no template {}", Owner().Name(), prefabPath);
        return false;
    }
    // The flag is read before the template is hidden, because MakeCopy gives it to each new copy
    // in place of the template's hidden state.
    templateActive_ = loaded->ActiveSelf();
    loaded->SetActive(false);
    template_ = Ref<SceneObject>(loaded);
    return true;
}

void AsyncPool::InitPool(int num) {
    // With 0 the template stays unloaded until the first request; a negative count loads it but
    // makes no copies.
    if (num == 0 || !LoadTemplate()) return;
    for (int i = 0; i < num; ++i) {
        if (SceneObject* copy = MakeCopy()) copy->SetActive(false);
    }
}

SceneObject* AsyncPool::MakeCopy() {
    SceneObject* model = template_.TryGet();
    if (!model) return nullptr;
    SceneObject* copy = Template::Copy(*model, &Owner());
    if (!copy) return nullptr;
    copy->SetActive(templateActive_);
    objects_.emplace_back(copy);
    return copy;
}

SceneObject* AsyncPool::GetObject() {
    for (const auto& entry : objects_) {
        // The object comes back still switched off, so the caller has to activate it, or the next
        // call hands out the same one.
        if (SceneObject* object = entry.TryGet(); object && !object->ActiveSelf()) return object;
    }
    if (!LoadTemplate()) return nullptr;
    return MakeCopy();
}

void AsyncPool::CreateObjectAsync(Vec3 position, Quat rotation, Action<SceneObject&> loadCallBack) {
    for (const auto& entry : objects_) {
        SceneObject* object = entry.TryGet();
        // An entry whose object is gone is skipped but stays in the list, so Count still includes
        // it.
        if (!object || object->ActiveSelf()) continue;
        object->SetActive(true);
        object->SetPose(position, rotation);
        if (loadCallBack) loadCallBack(*object);
        return;
    }
    if (!template_) {
        // Requests that arrive before the load is done each start a routine of their own; the
        // first to finish waiting loads the template and the others find it ready.
        StartRoutine(LoadThenCreate(position, rotation, std::move(loadCallBack)));
        return;
    }
    SceneObject* copy = MakeCopy();
    if (!copy) return;
    copy->SetPose(position, rotation);
    if (loadCallBack) loadCallBack(*copy);
}

Routine AsyncPool::LoadThenCreate(Vec3 position, Quat rotation, Action<SceneObject&> loadCallBack) {
    // Templates are built on the main thread: this waits the frames that a background load takes, so the first
    // request of a kind behaves as a background load does, then builds the template.
    auto request = Resources::Queue(typeid(void), prefabPath, [] { return std::shared_ptr<void>(); });
    while (!request->IsDone()) co_await NextFrame();
    if (!LoadTemplate()) co_return;
    // The template is loaded by now, so this second pass cannot start another routine. It scans
    // the list again, since a copy may have been switched off during the wait.
    CreateObjectAsync(position, rotation, std::move(loadCallBack));
}

void AsyncPool::Clear() {
    objects_.clear();
    template_.Reset();
}

}  // namespace mortwake
