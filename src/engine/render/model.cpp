/*
 * Reads glTF files into a Model and builds scene objects from it. Load converts images, materials,
 * meshes, skins and nodes in that order, because later steps refer to earlier ones by index;
 * positions, normals, rotations and matrices are mirrored in x on the way. Build then creates the
 * object tree, adds colliders and finally renderers, whose bones need the finished tree. Instances
 * share the model's meshes and materials. Helpers report bad data by throwing, and Load turns the
 * exceptions into an error text and a null result.
 */
#include "engine/render/model.h"

#include <tiny_gltf.h>

#include <filesystem>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace mortwake {
namespace {

/// glTF to game: mirror x.
const Mat4 kMirror = glm::scale(Mat4(1), Vec3(-1, 1, 1));

Vec3 Mirror(const Vec3& v) {
    return {-v.x, v.y, v.z};
}

// The mirror of a rotation about x is the same rotation, while those about y and z reverse. A
// quarter turn about y, (w 0.707, y 0.707), becomes (w 0.707, y -0.707).
Quat Mirror(const Quat& q) {
    return Quat(q.w, q.x, -q.y, -q.z);
}

// Called by the reader for each image it decodes. The fields describe four channels of 8 bits, and
// Load later copies the bytes straight into an Image, so the decoder's output must have this
// layout. On false the reason is left to Image::Decode, which is given `error`.
bool DecodeImage(tinygltf::Image* image, const int, std::string* error, std::string*, int, int,
                 const unsigned char* bytes, int size, void*) {
    std::optional<Image> decoded = Image::Decode(bytes, static_cast<size_t>(size), error);
    if (!decoded) return false;
    image->width = decoded->size.x;
    image->height = decoded->size.y;
    image->component = 4;
    image->bits = 8;
    image->pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    image->image = std::move(decoded->pixels);
    return true;
}

/// Reads an accessor as up to four floats an element, normalising integer types that the file marks so.
std::vector<Vec4> ReadFloats(const tinygltf::Model& gltf, int accessorIndex) {
    std::vector<Vec4> out;
    // A negative index means the file has no such attribute. The empty list lets ReadMesh choose a
    // default for each vertex.
    if (accessorIndex < 0) return out;
    const tinygltf::Accessor& accessor = gltf.accessors.at(accessorIndex);
    // In glTF an accessor without a buffer view stands for zeros.
    if (accessor.bufferView < 0) {
        out.assign(accessor.count, Vec4(0));
        return out;
    }
    const tinygltf::BufferView& view = gltf.bufferViews.at(accessor.bufferView);
    const tinygltf::Buffer& buffer = gltf.buffers.at(view.buffer);
    int components = tinygltf::GetNumComponentsInType(accessor.type);
    int componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    if (components < 1 || components > 16 || componentSize <= 0) throw std::runtime_error("bad accessor type");
    // A stride of 0 means tightly packed elements, for instance 12 bytes for three floats.
    size_t stride = view.byteStride ? view.byteStride : static_cast<size_t>(components * componentSize);
    size_t start = view.byteOffset + accessor.byteOffset;
    // End of the last element, which need not fill a whole stride: 3 elements of three floats, 32
    // bytes apart from offset 0, end at 2 * 32 + 12 = 76. It has to lie within both the buffer and
    // the view.
    size_t last = start + (accessor.count ? (accessor.count - 1) * stride : 0) + components * componentSize;
    if (accessor.count && (last > buffer.data.size() || last > view.byteOffset + view.byteLength)) {
        throw std::runtime_error("accessor reads past its buffer view");
    }
    // Components the file doesn't store keep these values, so a colour of three components gets
    // alpha 1.
    out.resize(accessor.count, Vec4(0, 0, 0, 1));
    for (size_t i = 0; i < accessor.count; ++i) {
        const unsigned char* element = buffer.data.data() + start + i * stride;
        for (int c = 0; c < std::min(components, 4); ++c) {
            // Components are copied out with memcpy because an element's bytes need not be aligned
            // for their type.
            const unsigned char* at = element + c * componentSize;
            float value = 0;
            switch (accessor.componentType) {
                case TINYGLTF_COMPONENT_TYPE_FLOAT: std::memcpy(&value, at, 4); break;
                // With the flag set, 255 becomes 1; without it the number itself is kept, as joint
                // numbers need.
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: value = accessor.normalized ? *at / 255.0f : *at; break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                    uint16_t number;
                    std::memcpy(&number, at, 2);
                    value = accessor.normalized ? number / 65535.0f : number;
                    break;
                }
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
                    uint32_t number;
                    std::memcpy(&number, at, 4);
                    value = static_cast<float>(number);
                    break;
                }
                default: throw std::runtime_error("unsupported accessor component type");
            }
            out[i][c] = value;
        }
    }
    return out;
}

// Bind matrices need all sixteen floats, while ReadFloats stops at four. An absent accessor gives
// an empty list, which Load fills up with identity matrices.
std::vector<Mat4> ReadMatrices(const tinygltf::Model& gltf, int accessorIndex) {
    std::vector<Mat4> out;
    if (accessorIndex < 0) return out;
    const tinygltf::Accessor& accessor = gltf.accessors.at(accessorIndex);
    if (accessor.type != TINYGLTF_TYPE_MAT4 || accessor.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT) {
        throw std::runtime_error("inverse bind matrices are not float 4x4");
    }
    const tinygltf::BufferView& view = gltf.bufferViews.at(accessor.bufferView);
    const tinygltf::Buffer& buffer = gltf.buffers.at(view.buffer);
    size_t stride = view.byteStride ? view.byteStride : sizeof(float) * 16;
    size_t start = view.byteOffset + accessor.byteOffset;
    size_t end = start + (accessor.count ? (accessor.count - 1) * stride + sizeof(float) * 16 : 0);
    if (end > buffer.data.size() || end > view.byteOffset + view.byteLength) {
        throw std::runtime_error("matrices read past their buffer");
    }
    for (size_t i = 0; i < accessor.count; ++i) {
        Mat4 matrix;
        // glTF and glm both store matrices column by column, so the bytes can be copied as they
        // stand.
        std::memcpy(glm::value_ptr(matrix), buffer.data.data() + start + i * stride, sizeof(float) * 16);
        // The mirror is its own inverse, so putting it on both sides expresses the same transform
        // in mirrored space. Mirroring one side only would leave a reflection in the skinning.
        out.push_back(kMirror * matrix * kMirror);
    }
    return out;
}

// `textures` runs parallel to the file's images, not to its textures; a glTF texture is one more
// step, pointing to an image through its source.
std::shared_ptr<Material> MakeMaterial(const tinygltf::Model& gltf, const tinygltf::Material& source,
                                       std::vector<std::shared_ptr<Texture>>& textures) {
    const auto& pbr = source.pbrMetallicRoughness;
    bool blended = source.alphaMode == "BLEND";
    // Glowing parts (eyes, embers, lit windows) are marked unlit by the file and must not be shaded.
    bool unlit = source.extensions.contains("KHR_materials_unlit");
    auto material = std::make_shared<Material>(Shader::Find(unlit ? "Unlit" : "Standard"), source.name);
    const auto& factor = pbr.baseColorFactor;
    if (factor.size() == 4) {
        // The file's factor is linear; materials hold colours as seen.
        auto shown = [](double linear) { return static_cast<float>(std::pow(std::max(linear, 0.0), 1 / 2.2)); };
        material->SetColor("_Color",
                           Color(shown(factor[0]), shown(factor[1]), shown(factor[2]), static_cast<float>(factor[3])));
    }
    int textureIndex = pbr.baseColorTexture.index;
    if (textureIndex >= 0 && textureIndex < static_cast<int>(gltf.textures.size())) {
        int source = gltf.textures[textureIndex].source;
        // A texture without a usable image leaves "_MainTex" unset.
        if (source >= 0 && source < static_cast<int>(textures.size()) && textures[source]) {
            material->SetTexture("_MainTex", textures[source]);
        }
    }
    // Other alpha modes leave the queue to the shader.
    if (blended) material->SetRenderQueue(queue::kTransparent);
    const auto& emissive = source.emissiveFactor;
    // A black factor means no glow, and the property is then not set at all.
    if (emissive.size() == 3 && (emissive[0] > 0 || emissive[1] > 0 || emissive[2] > 0)) {
        material->SetColor("_EmissionColor", Color(static_cast<float>(emissive[0]), static_cast<float>(emissive[1]),
                                                   static_cast<float>(emissive[2])));
    }
    return material;
}

// Joins all primitives of a glTF mesh into one Mesh, with one sub-mesh and one material index for
// each primitive kept. Skipped primitives add neither, so sub-mesh n and material n stay together.
Model::Part ReadMesh(const tinygltf::Model& gltf, const tinygltf::Mesh& source) {
    Model::Part part;
    auto mesh = std::make_shared<Mesh>();
    mesh->name = source.name;
    for (const tinygltf::Primitive& primitive : source.primitives) {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES) {
            log::Warning("mesh {}: a primitive that is not triangles is left out", source.name);
            continue;
        }
        auto attribute = [&](const char* name) {
            auto it = primitive.attributes.find(name);
            return it == primitive.attributes.end() ? -1 : it->second;
        };
        std::vector<Vec4> positions = ReadFloats(gltf, attribute("POSITION"));
        if (positions.empty()) continue;
        std::vector<Vec4> normals = ReadFloats(gltf, attribute("NORMAL"));
        std::vector<Vec4> uvs = ReadFloats(gltf, attribute("TEXCOORD_0"));
        std::vector<Vec4> uvs2 = ReadFloats(gltf, attribute("TEXCOORD_1"));
        std::vector<Vec4> colors = ReadFloats(gltf, attribute("COLOR_0"));
        std::vector<Vec4> joints = ReadFloats(gltf, attribute("JOINTS_0"));
        std::vector<Vec4> weights = ReadFloats(gltf, attribute("WEIGHTS_0"));
        // Index values in the file count from the primitive's own first vertex. This is added to
        // them: after a primitive of 4 vertices, the next one's index 0 becomes 4.
        uint32_t first = static_cast<uint32_t>(mesh->positions.size());
        size_t count = positions.size();
        for (size_t i = 0; i < count; ++i) {
            mesh->positions.push_back(Mirror(Vec3(positions[i])));
            mesh->normals.push_back(i < normals.size() ? Mirror(Vec3(normals[i])) : Vec3(0, 1, 0));
            mesh->uvs.push_back(i < uvs.size() ? Vec2(uvs[i]) : Vec2(0));
            mesh->uvs2.push_back(i < uvs2.size() ? Vec2(uvs2[i]) : Vec2(0));
            // Vertex colours in the file are linear; the shaders take them as seen.
            Vec4 color = i < colors.size() ? colors[i] : Vec4(1);
            mesh->colors.push_back(Vec4(glm::pow(glm::max(Vec3(color), Vec3(0)), Vec3(1 / 2.2f)), color.w));
            // Bone data is added only for primitives that have joints. Mesh::Skinned compares the
            // counts, so a mesh where just some primitives have joints is drawn rigid. A vertex
            // without weights follows its first joint fully.
            if (!joints.empty()) {
                mesh->boneIndices.push_back(i < joints.size() ? glm::u16vec4(joints[i]) : glm::u16vec4(0));
                mesh->boneWeights.push_back(i < weights.size() ? weights[i] : Vec4(1, 0, 0, 0));
            }
        }
        uint32_t start = static_cast<uint32_t>(mesh->indices.size());
        std::vector<uint32_t> indices;
        if (primitive.indices >= 0) {
            for (const Vec4& index : ReadFloats(gltf, primitive.indices))
                indices.push_back(static_cast<uint32_t>(index.x));
        } else {
            // A primitive without indices uses its vertices in order, three to a triangle.
            for (uint32_t i = 0; i < count; ++i) indices.push_back(i);
        }
        // Mirroring turns the winding round; swapping two corners turns it back.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            for (uint32_t corner : {indices[i], indices[i + 2], indices[i + 1]}) {
                // Checked against this primitive's own count before the offset is added;
                // afterwards a bad index could land in another primitive's vertices. The throw
                // makes the whole load fail.
                if (corner >= count) throw std::runtime_error("an index points past the vertices");
                mesh->indices.push_back(first + corner);
            }
        }
        mesh->subMeshes.push_back({start, static_cast<uint32_t>(mesh->indices.size()) - start});
        // The index is -1 when the primitive names no material; Build then puts the default in
        // that slot.
        part.materials.push_back(primitive.material);
    }
    mesh->MarkChanged();
    part.mesh = mesh;
    return part;
}

// A static inside the function exists from its first use, so the maker can be set even while other
// globals are still being initialised.
Model::ColliderMaker& ColliderMakerSlot() {
    static Model::ColliderMaker maker;
    return maker;
}

/// The box a node's extras ask for; nothing unless they say "collider": "box" with a size of three numbers.
std::optional<Model::SolidBox> ReadSolidBox(const tinygltf::Value& extras) {
    if (!extras.IsObject() || !extras.Has("collider") || !extras.Has("size")) return std::nullopt;
    const tinygltf::Value& kind = extras.Get("collider");
    const tinygltf::Value& size = extras.Get("size");
    if (!kind.IsString() || kind.Get<std::string>() != "box" || !size.IsArray() || size.ArrayLen() != 3) {
        return std::nullopt;
    }
    // The layer is required too: a box without a numeric one is ignored like any other incomplete
    // request.
    if (!extras.Has("layer") || !extras.Get("layer").IsNumber()) return std::nullopt;
    Model::SolidBox box;
    for (int k = 0; k < 3; ++k) {
        if (!size.Get(k).IsNumber()) return std::nullopt;
        // A size has no direction, so unlike positions it needs no mirroring.
        box.size[k] = static_cast<float>(size.Get(k).GetNumberAsDouble());
    }
    box.layer = extras.Get("layer").GetNumberAsInt();
    return box;
}

// `made` runs parallel to `nodes` and may hold null for a node that was not placed. The layer is
// set even when no maker is registered; only the collider itself depends on it.
void MakeColliders(const std::vector<Model::Node>& nodes, const std::vector<SceneObject*>& made) {
    const Model::ColliderMaker& maker = ColliderMakerSlot();
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (!nodes[i].box || !made[i]) continue;
        made[i]->SetLayer(nodes[i].box->layer);
        if (maker) maker(*made[i], *nodes[i].box);
    }
}

}  // namespace

std::shared_ptr<Model> Model::Load(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<Model> {
        std::string message = fmt::format("{}: {}", path, why);
        log::Error("{}", message);
        if (error) *error = message;
        return nullptr;
    };
    tinygltf::TinyGLTF reader;
    // Has to be set before the file is read, since images are decoded during loading.
    reader.SetImageLoader(DecodeImage, nullptr);
    tinygltf::Model gltf;
    std::string readError, warning;
    bool binary = std::filesystem::path(path).extension() == ".glb";
    if (!std::filesystem::is_regular_file(path)) return fail("no such model");
    bool ok = binary ? reader.LoadBinaryFromFile(&gltf, &readError, &warning, path)
                     : reader.LoadASCIIFromFile(&gltf, &readError, &warning, path);
    if (!ok) return fail(readError.empty() ? "damaged model" : readError);

    auto model = std::make_shared<Model>();
    model->file = path;
    try {
        std::vector<std::shared_ptr<Texture>> textures;
        for (const tinygltf::Image& image : gltf.images) {
            if (image.width <= 0 || image.image.empty()) {
                // Every image gets an entry, even an empty one; skipping it would shift the
                // indices that MakeMaterial looks up.
                textures.push_back(Texture::Fallback());
                continue;
            }
            Image pixels;
            pixels.size = {image.width, image.height};
            pixels.pixels = image.image;
            // The image's name is added after '#' to tell apart the pictures of one model.
            textures.push_back(Texture::FromImage(std::move(pixels), {}, path + "#" + image.name));
        }
        for (const tinygltf::Material& material : gltf.materials) {
            model->materials.push_back(MakeMaterial(gltf, material, textures));
        }
        for (const tinygltf::Mesh& mesh : gltf.meshes) model->parts.push_back(ReadMesh(gltf, mesh));
        for (const tinygltf::Skin& skin : gltf.skins) {
            Skin ours;
            // Joints are node indices, which Build uses to find the bone objects.
            ours.joints = skin.joints;
            model->skins.push_back(ours);
        }
        // Sized in full before the loop, because a node writes itself as parent into its children,
        // and these may come later in the list.
        model->nodes.resize(gltf.nodes.size());
        for (size_t i = 0; i < gltf.nodes.size(); ++i) {
            const tinygltf::Node& source = gltf.nodes[i];
            Node& node = model->nodes[i];
            node.name = source.name.empty() ? fmt::format("Node{}", i) : source.name;
            node.mesh = source.mesh;
            node.skin = source.skin;
            node.box = ReadSolidBox(source.extras);
            // A glTF node gives its pose either as a matrix or as separate parts. The matrix is
            // taken apart here; the parts below replace only what the file states.
            if (source.matrix.size() == 16) {
                Mat4 matrix;
                for (int k = 0; k < 16; ++k) glm::value_ptr(matrix)[k] = static_cast<float>(source.matrix[k]);
                matrix = kMirror * matrix * kMirror;
                node.position = Vec3(matrix[3]);
                // The length of each column is the scale on that axis, and the column divided by
                // it is the direction: (0, 0, -2) gives scale 2 and direction (0, 0, -1).
                node.scale = {glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))};
                glm::mat3 turn(Vec3(matrix[0]) / node.scale.x, Vec3(matrix[1]) / node.scale.y,
                               Vec3(matrix[2]) / node.scale.z);
                node.rotation = glm::quat_cast(turn);
            }
            if (source.translation.size() == 3) {
                node.position = Mirror(Vec3(source.translation[0], source.translation[1], source.translation[2]));
            }
            // The file stores x, y, z, w, while the constructor takes w first.
            if (source.rotation.size() == 4) {
                node.rotation =
                    Mirror(Quat(static_cast<float>(source.rotation[3]), static_cast<float>(source.rotation[0]),
                                static_cast<float>(source.rotation[1]), static_cast<float>(source.rotation[2])));
            }
            // Scale is not mirrored: flipping x before and after scaling along the axes cancels
            // out.
            if (source.scale.size() == 3) node.scale = Vec3(source.scale[0], source.scale[1], source.scale[2]);
            for (int child : source.children) model->nodes.at(child).parent = static_cast<int>(i);
        }
        // Bind poses and bone names belong to the meshes that the skins bend.
        for (const tinygltf::Node& source : gltf.nodes) {
            if (source.mesh < 0 || source.skin < 0) continue;
            const tinygltf::Skin& skin = gltf.skins.at(source.skin);
            Mesh& mesh = *model->parts.at(source.mesh).mesh;
            // If several nodes use one mesh, the first skin found supplies its bind poses; a
            // second round would also append the bone names twice.
            if (!mesh.bindPoses.empty()) continue;
            mesh.bindPoses = ReadMatrices(gltf, skin.inverseBindMatrices);
            // Gives one pose for each joint: missing ones become identity and surplus ones are
            // cut. Poses, names and joints share one order.
            mesh.bindPoses.resize(skin.joints.size(), Mat4(1));
            for (int joint : skin.joints) mesh.boneNames.push_back(model->nodes.at(joint).name);
        }
    } catch (const std::exception& exception) {
        return fail(exception.what());
    }
    return model;
}

const std::shared_ptr<Material>& Model::DefaultMaterial() {
    // glTF's default material is plain white; the vertex colours give low-poly models their palette.
    static const std::shared_ptr<Material> standard = std::make_shared<Material>(Shader::Find("Standard"), "Default");
    return standard;
}

// Affects models built from now on; objects already made are left alone. An empty function turns
// collider making off.
void Model::SetColliderMaker(ColliderMaker maker) {
    ColliderMakerSlot() = std::move(maker);
}

SceneObject& Model::Instantiate(SceneObject* parent) const {
    int roots = 0;
    for (const Node& node : nodes) roots += node.parent < 0;
    World& world = World::Current();
    // Used when the file has several top nodes or none: "props/lamp.glb" gives "lamp". A single
    // top node lends its own name instead, since Build merges it with the root object.
    std::string name = std::filesystem::path(file).stem().string();
    if (roots == 1) {
        for (size_t i = 0; i < nodes.size(); ++i) {
            if (nodes[i].parent >= 0) continue;
            name = nodes[i].name;
        }
    }
    SceneObject& root = world.CreateObject(name, parent);
    Build(root);
    return root;
}

// Fills an existing object with the model. A single top node becomes `root` itself, so its pose
// and scale overwrite the ones `root` had; a caller that wants to place the object must do so
// afterwards. With several top nodes `root` keeps its pose and they become its children.
void Model::Build(SceneObject& root) const {
    int roots = 0;
    for (const Node& node : nodes) roots += node.parent < 0;
    std::vector<SceneObject*> made(nodes.size(), nullptr);
    // Parents come before children in no particular order in a file, so place each node once its parent is.
    bool progress = true;
    // If a file lists a child as node 0 and its parent as node 1, the first pass places 1 and the
    // second 0. The loop ends when a pass places nothing, so nodes whose parents form a ring stay
    // null and don't hang it.
    while (progress) {
        progress = false;
        for (size_t i = 0; i < nodes.size(); ++i) {
            if (made[i]) continue;
            const Node& node = nodes[i];
            SceneObject* parent = nullptr;
            if (node.parent < 0) {
                parent = &root;
            } else if (made[node.parent]) {
                parent = made[node.parent];
            } else {
                continue;
            }
            if (node.parent < 0 && roots == 1) {
                made[i] = &root;
            } else {
                made[i] = &parent->AddChild(node.name);
            }
            made[i]->SetLocalPose(node.position, node.rotation);
            made[i]->SetLocalScale(node.scale);
            progress = true;
        }
    }
    MakeColliders(nodes, made);
    // Starts after the whole tree exists, because a skinned mesh may refer to joints anywhere in
    // it.
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Node& node = nodes[i];
        if (node.mesh < 0 || !made[i]) continue;
        const Part& part = parts.at(node.mesh);
        std::vector<std::shared_ptr<Material>> slots;
        for (int index : part.materials) {
            // Keeps one slot for each sub-mesh; leaving out a missing material would shift the
            // following ones.
            slots.push_back(index >= 0 && index < static_cast<int>(materials.size()) ? materials[index]
                                                                                     : DefaultMaterial());
        }
        // A skin on the node is not enough: the mesh must also have bind poses and bone indices
        // for all vertices. Otherwise it is drawn as a rigid mesh.
        if (node.skin >= 0 && part.mesh->Skinned()) {
            auto& renderer = made[i]->AddComponent<SkinnedMeshRenderer>();
            renderer.mesh = part.mesh;
            // The bones follow the skin's joint order, because the vertices' bone indices count
            // through that list.
            for (int joint : skins.at(node.skin).joints) renderer.bones.push_back(made.at(joint));
            renderer.SetSharedMaterials(std::move(slots));
        } else {
            auto& renderer = made[i]->AddComponent<MeshRenderer>();
            renderer.mesh = part.mesh;
            renderer.SetSharedMaterials(std::move(slots));
        }
    }
}

}  // namespace mortwake
