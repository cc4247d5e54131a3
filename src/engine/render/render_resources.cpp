// Teaches the resource system to read pictures, materials, shaders and models.

#include <filesystem>

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/render/video_clip.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace mortwake {
namespace {

// Material::FromJson gets this as its way to read textures. A picture that cannot be loaded is
// replaced by the fallback, so one bad path does not stop the material from being made.
std::shared_ptr<Texture> LoadTexture(const std::string& path) {
    if (auto texture = Resources::Load<Texture>(path)) return texture;
    return Texture::Fallback();
}

/// Registered once, when the program starts.
struct Registration {
    Registration() {
        Resources::RegisterLoader<Texture>({".png"},
                                           [](const ResourceFile& file) { return Texture::Load(file.file.string()); });
        // Materials are JSON files with their own extension, so that they never pass for templates.
        Resources::RegisterLoader<Material>({".mat"}, [](const ResourceFile& file) -> std::shared_ptr<Material> {
            std::optional<std::string> text = file.Read();
            // An unreadable file gives the fallback material, not null.
            if (!text) return Material::Fallback();
            return Material::FromJson(*text, file.file.string(), LoadTexture);
        });
        Resources::RegisterInline<Material>([](const Json& definition, ReadContext& context) {
            std::string error;
            // The definition is turned back into text so that inline materials and .mat files go
            // through the same reader. The second argument stands where a file's path would be.
            auto material = Material::FromJson(definition.Dump(), "an inline material", LoadTexture, &error);
            // The error goes to the context of whatever holds the definition; the material is
            // returned all the same.
            if (!error.empty()) context.Error(error);
            return material;
        });
        Resources::RegisterLoader<Shader>({".glsl"}, [](const ResourceFile& file) {
            // The prefix is 8 characters long, so "Shaders/Water" is looked up as "Water". A path
            // outside that folder is passed on whole.
            std::string name = file.path.starts_with("Shaders/") ? file.path.substr(8) : file.path;
            return Shader::Find(name);
        });
        Resources::RegisterLoader<Model>({".gltf", ".glb"},
                                         [](const ResourceFile& file) { return Model::Load(file.file.string()); });
        Resources::RegisterLoader<VideoClip>(
            {".ogv"}, [](const ResourceFile& file) { return VideoClip::Load(file.file.string()); });
        // A template that extends a model gets the model's node tree, with its renderers, to change.
        Template::SetModelImporter({".gltf", ".glb"},
                                   [](std::string_view path, std::string_view name, SceneObject* parent,
                                      ReadContext& context) -> SceneObject* {
                                       std::shared_ptr<Model> model = Resources::Load<Model>(path);
                                       // This check comes before CreateObject, so a failed import
                                       // leaves no empty object in the world.
                                       if (!model) {
                                           context.Error(fmt::format("cannot read the model '{}'", path));
                                           return nullptr;
                                       }
                                       SceneObject& root = World::Current().CreateObject(std::string(name), parent);
                                       // Build fills the object just made under the template's
                                       // name, where Instantiate would make its own.
                                       model->Build(root);
                                       return &root;
                                   });
        // "Models/Crate#Lid" is the mesh named Lid of that model; without a part, its first mesh.
        Resources::RegisterLoader<Mesh>({".gltf", ".glb"}, [](const ResourceFile& file) -> std::shared_ptr<Mesh> {
            std::shared_ptr<Model> model = Resources::Load<Model>(file.path);
            if (!model) return nullptr;
            for (const Model::Part& part : model->parts) {
                // The first match wins, so of two meshes with the same name only the earlier can
                // be reached. The pointer is shared with the model, not a copy.
                if (file.part.empty() || part.mesh->name == file.part) return part.mesh;
            }
            log::Error("{}: no mesh named {}", file.file.string(), file.part);
            return nullptr;
        });
    }
};
// Constructing this object does the registering, during static initialisation, so the registries
// it fills must be usable that early.
const Registration registration;

}  // namespace
}  // namespace mortwake
