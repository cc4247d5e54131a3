/*
 * Sets a goal for the left-hand bone after the frame, taken from the gun's grip and weighted by an
 * animator parameter. Without an animator, a weapon or such a bone, no goal is set.
 */
#include "stage/npc_ik.h"

#include "battle/weapon_base.h"
#include "engine/anim/animator.h"
#include "engine/core/describe.h"
#include "stage/scene_npc.h"

namespace mortwake {

DESCRIBE(NPCIK, Component, FIELDS(npc, animator, leftHandIK));

void NPCIK::OnAfterFrame() {
    SceneNPC* owner = npc.TryGet();
    Animator* body = animator.TryGet();
    WeaponBase* gun = owner ? owner->Weapon() : nullptr;
    if (!body || !gun) return;
    if (!leftHandIK) leftHandIK = gun->leftHandIK;
    const int bone = body->GetRig().HumanBoneIndex(HumanBone::LeftHand);
    if (bone < 0) return;
    AnimatorPlayer::Goal goal;
    // A gun without a grip for the other hand leaves the hand to the clip.
    if (SceneObject* grip = leftHandIK.TryGet(); grip && grip->ActiveInHierarchy()) {
        goal.position = grip->Position();
        goal.rotation = grip->Rotation();
        // An animator without the parameter counts as weight 0.
        goal.positionWeight = body->ParameterIndex("LeftHandIK") >= 0 ? body->GetFloat("LeftHandIK") : 0;
        goal.rotationWeight = goal.positionWeight;
    }
    // Also set without a usable grip, so the default goal replaces the one from an earlier frame.
    body->SetGoal(bone, goal);
}

}  // namespace mortwake
