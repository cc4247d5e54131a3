#pragma once
// The things an animator moves, seen as plain data: bones with a parent and a rest pose, and float fields.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace mortwake {

/// A local transform as clips write it: translation in metres, rotation, scale.
struct BonePose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};

    friend bool operator==(const BonePose&, const BonePose&) = default;
};

/// The humanoid bones, whose numbers are fixed: a model's node with one of these names is that bone.
enum class HumanBone {
    Hips,
    LeftUpperLeg,
    RightUpperLeg,
    LeftLowerLeg,
    RightLowerLeg,
    LeftFoot,
    RightFoot,
    Spine,
    Chest,
    Neck,
    Head,
    LeftShoulder,
    RightShoulder,
    LeftUpperArm,
    RightUpperArm,
    LeftLowerArm,
    RightLowerArm,
    LeftHand,
    RightHand,
    LeftToes,
    RightToes,
    LeftEye,
    RightEye,
    Jaw,
};
inline constexpr int kHumanBoneCount = 24;

/// The node name of a humanoid bone, e.g. "Chest" for id 8.
std::string_view HumanBoneName(HumanBone bone);
/// The humanoid bone of a node name, or -1 when the name is not one.
int HumanBoneId(std::string_view name);

/// One pose of every bone and float of a rig, indexed like the rig.
struct Pose {
    std::vector<BonePose> bones;
    std::vector<float> floats;
};

/// The bones (by unique name, parents first) and float fields an animator drives, with their rest values.
class Rig {
public:
    struct Bone {
        std::string name;
        int parent = -1;  ///< Index of the parent bone, always lower than this bone's, or -1.
        BonePose rest;
    };
    /// A float field of a named object, such as a camera's "Camera.fieldOfView" or a widget's "Graphic.alpha".
    struct Float {
        std::string target;  ///< Object name; "" is the animator's own object.
        std::string field;
        float rest = 0;
    };

    /// Adds a bone; its parent must already be in the rig. Returns its index, or -1 for a bad argument.
    int AddBone(std::string name, int parent, const BonePose& rest);
    /// Adds a float field, or returns the index it already has.
    int AddFloat(std::string target, std::string field, float rest);

    int FindBone(std::string_view name) const;
    int FindFloat(std::string_view target, std::string_view field) const;
    /// The bone's index for a humanoid id, or -1 when the model lacks that bone.
    int HumanBoneIndex(HumanBone bone) const { return human_[static_cast<int>(bone)]; }

    const std::vector<Bone>& Bones() const { return bones_; }
    const std::vector<Float>& Floats() const { return floats_; }
    /// True when `bone` is `ancestor` or lies below it.
    bool IsWithin(int bone, int ancestor) const;

    /// The rest values of every bone and float.
    Pose RestPose() const;
    void SetRest(int bone, const BonePose& rest) { bones_.at(bone).rest = rest; }
    void SetFloatRest(int index, float rest) { floats_.at(index).rest = rest; }

private:
    std::vector<Bone> bones_;
    std::vector<Float> floats_;
    int human_[kHumanBoneCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                   -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
};

}  // namespace mortwake
