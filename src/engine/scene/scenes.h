#pragma once
// Replacing the world's scene.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/resources.h"

namespace mortwake {

/// Loads scenes: templates in `Scenes/` whose root's children become top-level objects. Loading one destroys the
/// objects of the scene before, except those kept across loads (World::KeepAcrossLoads).
class Scenes {
public:
    /// Replaces the scene now. Returns whether the scene's file was found; errors as for Template::Instantiate.
    static bool Load(std::string_view name, std::vector<std::string>* errors = nullptr);
    /// Replaces the scene a fixed number of frames from now, at the start of a frame, once the request allows
    /// activation; until then its progress holds at 0.9.
    static std::shared_ptr<ResourceRequest> LoadInBackground(std::string_view name);
};

}  // namespace mortwake
