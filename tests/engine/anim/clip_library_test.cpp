#include "engine/anim/clip_library.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace mortwake {
namespace {

std::string Base64(const std::vector<float>& floats) {
    static const char* kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::vector<unsigned char> bytes(floats.size() * 4);
    std::memcpy(bytes.data(), floats.data(), bytes.size());
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        unsigned value =
            bytes[i] << 16 | (i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0) | (i + 2 < bytes.size() ? bytes[i + 2] : 0);
        out += kDigits[(value >> 18) & 63];
        out += kDigits[(value >> 12) & 63];
        out += i + 1 < bytes.size() ? kDigits[(value >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kDigits[value & 63] : '=';
    }
    return out;
}

// A node "Hips" and an animation "Run" that moves it from x 1 to x 2 and turns it 90 degrees about y, in 0.5 s.
std::filesystem::path WriteModel() {
    const float s = std::sqrt(0.5f);
    std::vector<float> data = {0, 0.5f,                     // times
                               1, 0,    0, 2, 0, 0,         // translations
                               0, 0,    0, 1, 0, s, 0, s};  // rotations, x y z w
    std::string text = R"({"asset": {"version": "2.0"}, "nodes": [{"name": "Hips"}],
        "buffers": [{"byteLength": 64, "uri": "data:application/octet-stream;base64,)" +
                       Base64(data) + R"("}],
        "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 8}, {"buffer": 0, "byteOffset": 8, "byteLength": 24},
                        {"buffer": 0, "byteOffset": 32, "byteLength": 32}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 2, "type": "SCALAR", "min": [0], "max": [0.5]},
                      {"bufferView": 1, "componentType": 5126, "count": 2, "type": "VEC3"},
                      {"bufferView": 2, "componentType": 5126, "count": 2, "type": "VEC4"}],
        "animations": [{"name": "Run", "samplers": [{"input": 0, "output": 1}, {"input": 0, "output": 2, "interpolation": "STEP"}],
                        "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}},
                                     {"sampler": 1, "target": {"node": 0, "path": "rotation"}}]}]})";
    auto path = std::filesystem::temp_directory_path() / "mortwake_clip_library_test.gltf";
    std::ofstream(path) << text;
    return path;
}

TEST(ClipLibrary, ReadsTheAnimationsOfAModelMirroredLikeItsNodes) {
    auto path = WriteModel();
    auto library = ClipLibrary::Load(path.string());
    ASSERT_TRUE(library);
    auto run = library->Find("Run");
    ASSERT_TRUE(run);
    EXPECT_FLOAT_EQ(0.5f, run->Length());
    ASSERT_EQ(2u, run->Channels().size());
    const ClipChannel& move = run->Channels()[0];
    EXPECT_EQ("Hips", move.target);
    float position[3];
    move.Sample(0.25f, position);
    EXPECT_FLOAT_EQ(-1.5f, position[0]);  // x is mirrored
    const ClipChannel& turn = run->Channels()[1];
    EXPECT_EQ(Interpolation::Step, turn.interpolation);
    float rotation[4];
    turn.Sample(0.5f, rotation);
    // A right-handed turn about y reads as the opposite turn in the mirrored world.
    Quat q(rotation[3], rotation[0], rotation[1], rotation[2]);
    Vec3 forward = q * math::kForward;
    EXPECT_NEAR(-1, forward.x, 1e-5f);
    EXPECT_FALSE(library->Find("Walk"));
    std::filesystem::remove(path);
}

TEST(ClipLibrary, AMissingOrDamagedFileIsAnErrorNamingIt) {
    std::string error;
    EXPECT_FALSE(ClipLibrary::Load("/nonexistent/Soldier.gltf", &error));
    EXPECT_NE(std::string::npos, error.find("/nonexistent/Soldier.gltf"));
    auto path = std::filesystem::temp_directory_path() / "mortwake_damaged.gltf";
    std::ofstream(path) << "{\"asset\": ";
    EXPECT_FALSE(ClipLibrary::Load(path.string(), &error));
    EXPECT_NE(std::string::npos, error.find("mortwake_damaged.gltf"));
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace mortwake
