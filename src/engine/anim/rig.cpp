/*
 * Builds the flat lists of bones and float fields that poses are indexed by. AddBone and AddFloat
 * only append, so an index once handed out stays valid, and RestPose fills its arrays in the same
 * order. Lookups by name are linear scans.
 */
#include "engine/anim/rig.h"

#include <array>

#include "engine/core/log.h"

namespace mortwake {
namespace {

// A name's position here is its HumanBone number, so the order must match the enum: "Chest" stands
// at 8.
constexpr std::array<std::string_view, kHumanBoneCount> kHumanBoneNames = {
    "Hips",          "LeftUpperLeg", "RightUpperLeg", "LeftLowerLeg", "RightLowerLeg", "LeftFoot",
    "RightFoot",     "Spine",        "Chest",         "Neck",         "Head",          "LeftShoulder",
    "RightShoulder", "LeftUpperArm", "RightUpperArm", "LeftLowerArm", "RightLowerArm", "LeftHand",
    "RightHand",     "LeftToes",     "RightToes",     "LeftEye",      "RightEye",      "Jaw",
};

}  // namespace

std::string_view HumanBoneName(HumanBone bone) {
    return kHumanBoneNames.at(static_cast<size_t>(bone));
}

int HumanBoneId(std::string_view name) {
    for (size_t i = 0; i < kHumanBoneNames.size(); ++i) {
        if (kHumanBoneNames[i] == name) return static_cast<int>(i);
    }
    return -1;
}

int Rig::AddBone(std::string name, int parent, const BonePose& rest) {
    // With 3 bones present, a parent may be -1 to 2. This keeps parents at lower indices than
    // their children.
    if (parent < -1 || parent >= static_cast<int>(bones_.size())) {
        log::Error("Rig: bone '{}' names parent {} of {} bones", name, parent, bones_.size());
        return -1;
    }
    if (FindBone(name) >= 0) {
        log::Error("Rig: bone '{}' is already in the rig", name);
        return -1;
    }
    int index = static_cast<int>(bones_.size());
    // The name is looked up before the push below moves it away.
    if (int human = HumanBoneId(name); human >= 0) human_[human] = index;
    bones_.push_back({std::move(name), parent, rest});
    return index;
}

int Rig::AddFloat(std::string target, std::string field, float rest) {
    // A field already present keeps its first rest value; the new one is ignored.
    if (int found = FindFloat(target, field); found >= 0) return found;
    floats_.push_back({std::move(target), std::move(field), rest});
    return static_cast<int>(floats_.size()) - 1;
}

int Rig::FindBone(std::string_view name) const {
    for (size_t i = 0; i < bones_.size(); ++i) {
        if (bones_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int Rig::FindFloat(std::string_view target, std::string_view field) const {
    for (size_t i = 0; i < floats_.size(); ++i) {
        if (floats_[i].target == target && floats_[i].field == field) return static_cast<int>(i);
    }
    return -1;
}

bool Rig::IsWithin(int bone, int ancestor) const {
    // Climbs towards the root and must end, since each parent has a lower index. A negative bone
    // gives false.
    for (int at = bone; at >= 0; at = bones_.at(at).parent) {
        if (at == ancestor) return true;
    }
    return false;
}

Pose Rig::RestPose() const {
    Pose pose;
    pose.bones.reserve(bones_.size());
    for (const Bone& bone : bones_) pose.bones.push_back(bone.rest);
    pose.floats.reserve(floats_.size());
    for (const Float& value : floats_) pose.floats.push_back(value.rest);
    return pose;
}

}  // namespace mortwake
