#pragma once
// Models read from glTF files, as plain data, and the scene objects made from them.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace mortwake {

class Material;
class SceneObject;
class Texture;

/// A model: nodes with poses, meshes with a material for each sub-mesh, and skins. glTF is right-handed, so the
/// reader mirrors x in positions, normals, poses and bind poses, and turns the triangles' winding round: a model's
/// front, +z in the file, is +z in the game, and its left and right stay where an artist sees them.
class Model {
public:
    /// A still box collider a node asks for: edge lengths in metres in the node's space, and the node's layer.
    struct SolidBox {
        Vec3 size{0};
        int layer = 0;
    };
    /// Puts a box collider of that size on an object (the physics layer registers it, so that drawing does not
    /// depend on it).
    using ColliderMaker = std::function<void(SceneObject& object, const SolidBox& box)>;
    /// One node of the file, posed relative to its parent.
    struct Node {
        std::string name;
        int parent = -1;
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
        int mesh = -1;
        int skin = -1;
        /// A solid box centred on the node, from its extras `{"collider": "box", "size": [x, y, z], "layer": n}`.
        /// Only a box that names its layer is made into a collider; one without is a hint for the templates.
        std::optional<SolidBox> box;
    };
    /// One mesh of the file with the material index of each sub-mesh (glTF primitive).
    struct Part {
        std::shared_ptr<Mesh> mesh;
        std::vector<int> materials;  ///< -1 where the file gave none.
    };
    /// The joints that bend a mesh.
    struct Skin {
        std::vector<int> joints;  ///< Node indices, in the order of the mesh's bone indices.
    };

    std::string file;
    std::vector<Node> nodes;
    std::vector<Part> parts;
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<Skin> skins;

    /// Reads a .gltf or .glb file. A missing or damaged file is an error that names it (in `error` and the log).
    static std::shared_ptr<Model> Load(const std::string& path, std::string* error = nullptr);

    /// What a mesh part without a material in the file is drawn with: Standard, white, so that the vertex
    /// colours show.
    static const std::shared_ptr<Material>& DefaultMaterial();

    /// Makes the model's node tree under `parent` (or as a root): one object a node, posed as in the file, with a
    /// MeshRenderer for a rigid mesh and a SkinnedMeshRenderer whose bones are the joint objects for a skinned
    /// one. With one root node the answer is that node's object; otherwise a new object named after the file
    /// holds the roots.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    /// Like Instantiate, into an object that already exists (a template that extends the model). Nodes with a box
    /// that names its layer get that layer and, once a collider maker is set, the collider.
    void Build(SceneObject& root) const;
    static void SetColliderMaker(ColliderMaker maker);
};

}  // namespace mortwake
