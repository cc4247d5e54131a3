/*
 * Loads glTF models written by the tests themselves and checks what becomes of them: nodes, meshes
 * and materials in memory, then scene objects made directly or through a template. Loading mirrors
 * x, which also reverses rotations about y and the winding of triangles. TriangleFile is the
 * common source, and the failure tests damage copies of it. The last test covers how textures,
 * shaders and materials fall back when their data is bad. Resource and shader folders are global,
 * so tests that change them must put them back.
 */
#include "engine/render/model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "engine/core/json.h"
#include "engine/platform/files.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "support/temp_folder.h"

namespace mortwake {
namespace {

// Turns each three bytes into four digits of six bits. Missing bytes at the end count as zero and
// their digits become '='. For the bytes 1, 2 the chunk is 0x010200, the digits are 0, 16 and 8,
// and the result is "AQI=".
std::string Base64(const std::vector<uint8_t>& bytes) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t chunk =
            bytes[i] << 16 | (i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0) | (i + 2 < bytes.size() ? bytes[i + 2] : 0);
        out += digits[(chunk >> 18) & 63];
        out += digits[(chunk >> 12) & 63];
        out += i + 1 < bytes.size() ? digits[(chunk >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? digits[chunk & 63] : '=';
    }
    return out;
}

// Binary mode keeps line ends as given. The stream closes at the end of its statement, so the file
// is complete when the path is returned, and tests look for that same path in error texts.
std::string Write(const std::string& name, const std::string& text) {
    std::string path = ::testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

/// One triangle at x = 1..2 under a node moved 3 m along +x and turned 90 degrees about y, as a glTF file.
std::string TriangleFile() {
    // Nine floats take 36 bytes and four indices 8, which makes the 44 bytes declared in the
    // buffer. Only three indices are used: the last 0 is padding, and the second buffer view ends
    // before it, after 6 bytes. Sizes and offsets in the JSON are written by hand and must follow
    // any change here.
    float positions[] = {1, 0, 0, 2, 0, 0, 1, 1, 0};
    uint16_t indices[] = {0, 1, 2, 0};
    std::vector<uint8_t> bytes(sizeof positions + sizeof indices);
    std::memcpy(bytes.data(), positions, sizeof positions);
    std::memcpy(bytes.data() + sizeof positions, indices, sizeof indices);
    return R"({"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],
  "nodes": [{"name": "Root", "children": [1]},
            {"name": "Tri", "mesh": 0, "translation": [3, 0, 0], "rotation": [0, 0.7071068, 0, 0.7071068]}],
  "materials": [{"name": "Red", "pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]}},
                {"name": "Glow", "extensions": {"KHR_materials_unlit": {}}}],
  "extensionsUsed": ["KHR_materials_unlit"],
  "meshes": [{"name": "Tri", "primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 0}]}],
  "buffers": [{"byteLength": 44, "uri": "data:application/octet-stream;base64,)" +
           Base64(bytes) + R"("}],
  "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 36, "byteLength": 6}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [1, 0, 0], "max": [2, 1, 0]},
                {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"}]})";
}

TEST(Model, ReadsNodesMeshesAndMaterialsWithXMirrored) {
    std::string error;
    auto model = Model::Load(Write("triangle.gltf", TriangleFile()), &error);
    ASSERT_TRUE(model) << error;
    ASSERT_EQ(model->nodes.size(), 2u);
    // Looked up by name so that the test does not depend on the order in which the nodes are
    // stored.
    const auto named = std::find_if(model->nodes.begin(), model->nodes.end(),
                                    [](const Model::Node& node) { return node.name == "Tri"; });
    ASSERT_NE(named, model->nodes.end());
    const Model::Node& tri = *named;
    EXPECT_EQ(tri.parent, 0);
    EXPECT_FLOAT_EQ(tri.position.x, -3);
    // A quarter turn about y stays a quarter turn, the other way round: forward (+z) goes to -x, not +x.
    Vec3 forward = tri.rotation * math::kForward;
    EXPECT_NEAR(forward.x, -1, 1e-5f);

    const Mesh& mesh = *model->parts.at(0).mesh;
    ASSERT_EQ(mesh.positions.size(), 3u);
    EXPECT_FLOAT_EQ(mesh.positions[1].x, -2);
    // Mirroring one axis turns a triangle's front into its back, so the last two indices are
    // swapped to keep it facing the same side.
    EXPECT_EQ(mesh.indices, (std::vector<uint32_t>{0, 2, 1})) << "winding turned round with the mirror";
    // A part stores indices into the model's list of materials, not the materials themselves.
    EXPECT_EQ(model->parts.at(0).materials, std::vector<int>{0});
    EXPECT_FLOAT_EQ(model->materials.at(0)->GetColor("_Color").r, 1);
    EXPECT_EQ(model->materials.at(0)->GetShader()->Name(), "Standard");
    // No primitive uses this second material, yet it is loaded, and its unlit extension selects
    // the other shader.
    EXPECT_EQ(model->materials.at(1)->GetShader()->Name(), "Unlit") << "a glowing part is not shaded";

    World world;
    SceneObject& root = model->Instantiate();
    EXPECT_EQ(root.Name(), "Root");
    SceneObject* child = root.Find("Tri");
    ASSERT_TRUE(child);
    ASSERT_TRUE(child->GetComponent<MeshRenderer>());
    // In the file (1, 0, 0) turns to (0, 0, -1) and moves to (3, 0, -1); mirrored, that is (-3, 0, -1).
    Vec3 corner = child->TransformPoint(mesh.positions[0]);
    EXPECT_NEAR(corner.x, -3, 1e-5f);
    EXPECT_NEAR(corner.z, -1, 1e-5f);
}

TEST(Model, ATemplateExtendsAModelAndChangesItsNodes) {
    testing::TempFolder folder;
    // Without a material, as the content build writes models coloured by their vertices.
    std::string file = TriangleFile();
    const std::string material = ", \"material\": 0";
    // The primitive is the only place with this exact text; the list of materials stays in the
    // file but nothing refers to it.
    file.erase(file.find(material), material.size());
    folder.Write("Resources/Models/Tri.gltf", file);
    // Resources from the folder for this test only; the shaders and others come back after it.
    struct Restore {
        // Saved when the object is made and restored by its destructor, so a failed ASSERT that
        // returns early is covered too. The base is the parent of the resource folder, which is
        // why the model is written under Resources/. Clearing both caches drops what was loaded
        // from the temporary folder. Being declared after folder, this runs before the folder is
        // destroyed.
        std::filesystem::path base = Files::ResourceRoots().front().parent_path();
        ~Restore() {
            Files::SetResourceBase(base);
            Resources::ClearCache();
            Shader::ClearCache();
        }
    } restore;
    // The call is more than a check: it has the default material created now. After the next line
    // the shader files can no longer be found and it would be made with the fallback.
    ASSERT_FALSE(Model::DefaultMaterial()->GetShader()->IsFallback()) << "made while the shaders are still found";
    Files::SetResourceBase(folder.Path());
    World world;
    std::vector<std::string> errors;
    // The model is named without Resources/ or its extension. Children are matched by node name,
    // and the entry for Tri changes the MeshRenderer the model already brings instead of
    // describing a new one.
    std::optional<Json> json = Json::Parse(R"({"extends": "Models/Tri", "position": [0, 2, 0],
        "children": {"Tri": {"MeshRenderer": {"sortingOrder": 4}}}})");
    ASSERT_TRUE(json);
    SceneObject* made = Template::InstantiateJson(*json, "Props/Sign.json", nullptr, &errors);
    ASSERT_TRUE(made);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(made->Position().y, 2);
    MeshRenderer* renderer = made->Find("Tri") ? made->Find("Tri")->GetComponent<MeshRenderer>() : nullptr;
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->sortingOrder, 4);
    EXPECT_EQ(renderer->mesh->positions.size(), 3u);
    EXPECT_EQ(renderer->SharedMaterial(), Model::DefaultMaterial()) << "plain white, not the error material";
}

TEST(Model, MissingOrDamagedFilesAreErrorsThatNameThem) {
    struct Case {
        std::string name, text;
    };
    std::string truncated = TriangleFile();
    truncated.resize(truncated.size() / 2);
    std::string badIndex = TriangleFile();
    const std::string three = "\"count\": 3, \"type\": \"SCALAR\"";
    // Four indices of two bytes need 8 bytes but their buffer view has only 6. The JSON itself
    // stays valid, so the loader has to compare the accessor with its view to notice.
    badIndex.replace(badIndex.find(three), three.size(), "\"count\": 4, \"type\": \"SCALAR\"");
    for (const Case& c :
         {Case{"truncated.gltf", truncated}, Case{"binary.glb", "glTF but not really"}, Case{"index.gltf", badIndex}}) {
        std::string path = Write(c.name, c.text);
        // A fresh string for each case, so a message from the previous file cannot satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(Model::Load(path, &error)) << c.name;
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(Model::Load(::testing::TempDir() + "none.gltf", &error));
    EXPECT_NE(error.find("none.gltf"), std::string::npos) << error;
}

TEST(Resources, ADamagedPictureOrShaderGivesTheFallbackAndNamesTheFile) {
    std::string error;
    // A texture that cannot be read gives a fallback object and not null, so callers can use the
    // result without a check; the reason is only in the error text.
    auto texture = Texture::Load(Write("damaged.png", "\x89PNG not at all"), {}, &error);
    EXPECT_TRUE(texture->IsFallback());
    EXPECT_NE(error.find("damaged.png"), std::string::npos) << error;

    std::string folder = ::testing::TempDir();
    std::filesystem::create_directories(folder + "Shaders");
    std::ofstream(folder + "Shaders/BadPragma.glsl") << "#pragma blend sideways\n";
    Shader::SetFolders({folder});
    std::string compileError;
    // Source without a usable program gives null here, unlike Find below, which returns the
    // fallback.
    EXPECT_FALSE(Shader::FromSource("Broken", "#ifdef VERTEX\n#endif\n", &compileError, "Broken.glsl"));
    EXPECT_NE(compileError.find("Broken.glsl"), std::string::npos) << compileError;
    EXPECT_TRUE(Shader::Find("BadPragma")->IsFallback());
    EXPECT_TRUE(Shader::Find("Missing/Nowhere")->IsFallback());
    EXPECT_TRUE(Shader::Find("../Shaders/BadPragma")->IsFallback()) << "names stay inside the shader folder";
    Shader::SetFolders({});

    std::string materialError;
    // One unreadable property is enough to refuse the whole material. The result is the shared
    // fallback itself, hence the comparison of pointers.
    auto material = Material::FromJson("{\"shader\": \"Unlit\", \"properties\": {\"_Color\": \"#zz\"}}",
                                       "Materials/Bad.json", nullptr, &materialError);
    EXPECT_EQ(material, Material::Fallback());
    EXPECT_NE(materialError.find("Materials/Bad.json"), std::string::npos) << materialError;
    // The colour's last two digits are alpha: 0x80 is 128 of 255, about 0.502, which the tolerance
    // of 0.01 allows. The last two numbers of _MainTex_ST are the offset.
    auto good = Material::FromJson(
        "{\"shader\": \"Unlit\", \"queue\": 3100, \"properties\": {\"_Color\": \"#ff000080\", \"_Cutoff\": 0.25, "
        "\"_MainTex_ST\": [2, 2, 0.5, 0]}}",
        "Materials/Good.json", nullptr);
    EXPECT_EQ(good->RenderQueue(), 3100);
    EXPECT_NEAR(good->GetColor("_Color").a, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(good->GetFloat("_Cutoff"), 0.25f);
    EXPECT_EQ(good->GetTextureOffset("_MainTex"), Vec2(0.5f, 0));
}

}  // namespace
}  // namespace mortwake
