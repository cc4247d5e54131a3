/*
 * Turns the animations of a glTF model into engine clips. Load reads the file with tinygltf, and
 * ReadAnimation builds one clip per animation, fetching key times and values through ReadFloats
 * and mirroring the values with MirrorX. These helpers report data they cannot use by throwing;
 * Load catches that and answers with a logged message and a null library. Loaders registered
 * during static initialisation offer both the library and its single clips as resources, the clip
 * loader fetching its library through Resources first.
 */
#include "engine/anim/clip_library.h"

#include <tiny_gltf.h>

#include <cstring>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/scene/resources.h"

namespace mortwake {
namespace {

// Clips need no pictures; the reader is told they loaded so that it skips decoding them.
bool SkipImage(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
    return true;
}

// The floats of an accessor of float components, as they lie.
std::vector<float> ReadFloats(const tinygltf::Model& gltf, int index, int components) {
    const tinygltf::Accessor& accessor = gltf.accessors.at(index);
    if (accessor.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT) {
        throw std::runtime_error("animation data is not stored as floats");
    }
    if (tinygltf::GetNumComponentsInType(accessor.type) != components) {
        throw std::runtime_error("animation data has the wrong number of components");
    }
    std::vector<float> out(accessor.count * components, 0.0f);
    // glTF lets an accessor have no buffer view, which means its elements are zeros, so the
    // zero-filled vector is already the answer.
    if (accessor.bufferView < 0) return out;
    const tinygltf::BufferView& view = gltf.bufferViews.at(accessor.bufferView);
    const tinygltf::Buffer& buffer = gltf.buffers.at(view.buffer);
    const size_t elementSize = sizeof(float) * components;
    // A stride of 0 means tightly packed elements; otherwise elements are interleaved with other
    // data and the copy below has to go one at a time.
    const size_t stride = view.byteStride ? view.byteStride : elementSize;
    const size_t start = view.byteOffset + accessor.byteOffset;
    // The last element needs only its own size, not a whole stride: 3 tightly packed keys of 3
    // floats from offset 0 end at 2 * 12 + 12 = 36 bytes. Testing count first keeps count - 1 from
    // wrapping round when there are no elements.
    if (accessor.count && start + (accessor.count - 1) * stride + elementSize > buffer.data.size()) {
        throw std::runtime_error("an accessor reads past its buffer");
    }
    for (size_t i = 0; i < accessor.count; ++i) {
        std::memcpy(out.data() + i * components, buffer.data.data() + start + i * stride, elementSize);
    }
    return out;
}

// glTF is right-handed; the game mirrors x. Positions negate x, rotations keep x and negate y and z, and the same
// holds for the tangents of cubic keys, which are linear in the values.
void MirrorX(ClipChannel& channel) {
    const int width = channel.Width();
    if (channel.property == ClipChannel::Property::Scale || channel.property == ClipChannel::Property::Float) return;
    // Steps by value, not by key: a cubic key stores an in-tangent, a value and an out-tangent of
    // equal width, so this mirrors all three.
    for (size_t at = 0; at + width <= channel.values.size(); at += width) {
        if (channel.property == ClipChannel::Property::Position) {
            channel.values[at] = -channel.values[at];
        } else {
            // Rotations lie as x, y, z, w, so offsets 1 and 2 are y and z. With (0.5, 0.5, 0.5,
            // 0.5) the result is (0.5, -0.5, -0.5, 0.5).
            channel.values[at + 1] = -channel.values[at + 1];
            channel.values[at + 2] = -channel.values[at + 2];
        }
    }
}

std::shared_ptr<AnimationClip> ReadAnimation(const tinygltf::Model& gltf, const tinygltf::Animation& animation) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = animation.name;
    for (const tinygltf::AnimationChannel& source : animation.channels) {
        ClipChannel channel;
        if (source.target_path == "translation") {
            channel.property = ClipChannel::Property::Position;
        } else if (source.target_path == "rotation") {
            channel.property = ClipChannel::Property::Rotation;
        } else if (source.target_path == "scale") {
            channel.property = ClipChannel::Property::Scale;
        } else {
            continue;  // Morph weights: nothing in the game uses them.
        }
        if (source.target_node < 0) continue;
        // Channels are tied to nodes by name, not by glTF index, so a clip can be matched to a rig
        // that orders its bones differently.
        channel.target = gltf.nodes.at(source.target_node).name;
        const tinygltf::AnimationSampler& sampler = animation.samplers.at(source.sampler);
        if (sampler.interpolation == "STEP") {
            channel.interpolation = Interpolation::Step;
        } else if (sampler.interpolation == "CUBICSPLINE") {
            channel.interpolation = Interpolation::CubicSpline;
        }
        channel.times = ReadFloats(gltf, sampler.input, 1);
        // Width() follows from the property, so the property has to be set before this read; an
        // output accessor of another width makes ReadFloats throw.
        channel.values = ReadFloats(gltf, sampler.output, channel.Width());
        MirrorX(channel);
        clip->AddChannel(std::move(channel));
    }
    return clip;
}

// Resources: the library of a model file, and one clip of it by "path#clip".
[[maybe_unused]] const bool kRegistered = [] {
    Resources::RegisterLoader<ClipLibrary>(
        {".gltf", ".glb"}, [](const ResourceFile& file) { return ClipLibrary::Load(file.file.string()); });
    Resources::RegisterLoader<AnimationClip>({".gltf", ".glb"}, [](const ResourceFile& file) -> Asset<AnimationClip> {
        // For "Models/Soldier#Run" the path selects the library and the part, "Run", selects the
        // clip. A library that failed to load ends in the same error and null as a missing clip.
        Asset<ClipLibrary> library = Resources::Load<ClipLibrary>(file.path);
        auto clip = library ? library->Find(file.part) : nullptr;
        if (!clip) {
            log::Error("{}: no clip '{}'", file.path, file.part);
            return nullptr;
        }
        // The clip was created as a non-const object, so casting const away is well defined. The
        // result shares ownership with the library's entry, so a write through it would change the
        // library's clip too.
        return std::const_pointer_cast<AnimationClip>(clip);
    });
    return true;
}();

}  // namespace

std::shared_ptr<ClipLibrary> ClipLibrary::Load(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<ClipLibrary> {
        std::string message = fmt::format("{}: {}", path, why);
        log::Error("{}", message);
        if (error) *error = message;
        return nullptr;
    };
    if (!std::filesystem::is_regular_file(path)) return fail("no such model");
    tinygltf::TinyGLTF reader;
    reader.SetImageLoader(SkipImage, nullptr);
    tinygltf::Model gltf;
    std::string readError, warning;
    bool binary = std::filesystem::path(path).extension() == ".glb";
    bool ok = binary ? reader.LoadBinaryFromFile(&gltf, &readError, &warning, path)
                     : reader.LoadASCIIFromFile(&gltf, &readError, &warning, path);
    if (!ok) return fail(readError.empty() ? "damaged model" : readError);

    auto library = std::make_shared<ClipLibrary>();
    library->file = path;
    // Both the helpers' own errors and the out-of-range indices caught by at() land here. One bad
    // animation refuses the whole file, and the clips read before it are dropped with the library.
    try {
        for (const tinygltf::Animation& animation : gltf.animations) {
            library->clips.push_back(ReadAnimation(gltf, animation));
        }
    } catch (const std::exception& problem) {
        return fail(problem.what());
    }
    return library;
}

std::shared_ptr<const AnimationClip> ClipLibrary::Find(std::string_view name) const {
    for (const auto& clip : clips) {
        // When several animations share a name, the first in file order is found.
        if (clip->name == name) return clip;
    }
    return nullptr;
}

}  // namespace mortwake
