/*
 * Pins the numbers of the humanoid bones in both directions, from id to name and from name to id.
 */
#include "engine/anim/rig.h"

#include <gtest/gtest.h>

namespace mortwake {
namespace {

// Game code and generated models number humanoid bones; these are the numbers they use.
TEST(Rig, HumanBoneIdsAreTheNumbersTheGameAndTheModelsUse) {
    struct Case {
        int id;
        const char* name;
    };
    // Ids left out of this table, such as 5 and 9, are covered by the round trip below.
    for (const Case& c : {Case{0, "Hips"}, Case{1, "LeftUpperLeg"}, Case{2, "RightUpperLeg"}, Case{3, "LeftLowerLeg"},
                          Case{4, "RightLowerLeg"}, Case{7, "Spine"}, Case{8, "Chest"}, Case{10, "Head"},
                          Case{13, "LeftUpperArm"}, Case{14, "RightUpperArm"}, Case{15, "LeftLowerArm"},
                          Case{16, "RightLowerArm"}, Case{17, "LeftHand"}, Case{18, "RightHand"}, Case{23, "Jaw"}}) {
        EXPECT_EQ(c.name, HumanBoneName(static_cast<HumanBone>(c.id))) << c.id;
        EXPECT_EQ(c.id, HumanBoneId(c.name)) << c.name;
    }
    // An unknown name gives -1, which is no bone's id.
    EXPECT_EQ(-1, HumanBoneId("Tail"));
    // Two ids sharing a name would fail here, since a name leads back to a single id.
    for (int id = 0; id < kHumanBoneCount; ++id) {
        EXPECT_EQ(id, HumanBoneId(HumanBoneName(static_cast<HumanBone>(id))));
    }
}

}  // namespace
}  // namespace mortwake
