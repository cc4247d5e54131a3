/*
 * Swaps the current world's scene for a template under the scene folder, at once or through the
 * resource queue. Both ways go through Load, which looks for the file before it destroys anything,
 * so an unknown name leaves the running scene as it was.
 */
#include "engine/scene/scenes.h"

#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace mortwake {
namespace {
constexpr std::string_view kFolder = "Scenes/";

/// What a finished background scene load holds.
struct LoadedScene {
    std::string name;
};
}  // namespace

bool Scenes::Load(std::string_view name, std::vector<std::string>* errors) {
    std::string path = std::string(kFolder) + std::string(name);
    if (!Resources::Locate(path, {".json"})) {
        log::Error("no scene '{}'", name);
        if (errors) errors->push_back(fmt::format("no scene '{}'", name));
        return false;
    }
    World& world = World::Current();
    world.DestroySceneObjects();
    world.SetSceneName(std::string(name));
    Template::InstantiateScene(path, errors);
    return true;
}

std::shared_ptr<ResourceRequest> Scenes::LoadInBackground(std::string_view name) {
    // The queued function runs after this call has returned, so it keeps its own copy of the name.
    std::string owned(name);
    return Resources::Queue(
        typeid(LoadedScene), std::string(kFolder) + owned,
        [owned]() -> std::shared_ptr<void> {
            return Load(owned) ? std::make_shared<LoadedScene>(LoadedScene{owned}) : nullptr;
        },
        true);
}

}  // namespace mortwake
