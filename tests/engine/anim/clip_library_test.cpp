/*
 * Loads glTF files from the temporary folder through ClipLibrary and checks the clips and the
 * errors that come back. One test samples the shared test model's two channels, and the other
 * gives a missing path and broken JSON.
 */
#include "engine/anim/clip_library.h"

#include <gtest/gtest.h>

#include "engine/anim/test_model.h"

#include <cstring>
#include <filesystem>
#include <fstream>

namespace mortwake {
namespace {

TEST(ClipLibrary, ReadsTheAnimationsOfAModelMirroredLikeItsNodes) {
    auto path = std::filesystem::temp_directory_path() / "mortwake_clip_library_test.gltf";
    // The unnamed stream closes at the end of this statement, so the file is complete before Load
    // reads it.
    std::ofstream(path) << TestModelText();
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
    // Half way from 1 to 2 is 1.5, then negated.
    EXPECT_FLOAT_EQ(-1.5f, position[0]);  // x is mirrored
    const ClipChannel& turn = run->Channels()[1];
    EXPECT_EQ(Interpolation::Step, turn.interpolation);
    float rotation[4];
    // A stepped channel holds each key until the next, so the turn appears only at the last key's
    // time, 0.5.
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
    // The error string is reused, but looking for the second file's name means the first message
    // cannot pass.
    EXPECT_NE(std::string::npos, error.find("mortwake_damaged.gltf"));
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace mortwake
