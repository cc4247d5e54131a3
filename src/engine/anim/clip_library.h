#pragma once
// The animation clips of one model file.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace mortwake {

/// Every glTF animation of a file as a clip named after it. x is mirrored as the model reader mirrors it, so clips
/// fit the nodes they move. As resources, "Models/Soldier" is the library and "Models/Soldier#Run" one clip.
class ClipLibrary {
public:
    std::string file;
    std::vector<std::shared_ptr<const AnimationClip>> clips;

    /// Reads a .gltf or .glb file; nullptr (with `error` and a log line naming the file) when it cannot.
    static std::shared_ptr<ClipLibrary> Load(const std::string& path, std::string* error = nullptr);
    /// The clip of that name, or nullptr.
    std::shared_ptr<const AnimationClip> Find(std::string_view name) const;
};

}  // namespace mortwake
