#include "stage/scene_npc.h"

#include "engine/core/describe.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE_ENUM(NPCType, NONE, NPC_MAN, NPC_WOMAN, NPC_GIRL);
DESCRIBE_ENUM(NPCMoveAction, HURT_MOVE, NORMAL_MOVE, RUN);
DESCRIBE(SceneNPC, Component, FIELDS(sceneID, unbeatable, moveAction, maxHp));

void SceneNPC::Init(int, NPCMoveAction action, int id, const std::string&) {
    sceneID = id;
    moveAction = action;
    unbeatable = false;
    Owner().SetName("NPC-" + std::to_string(id));
}

void SceneNPC::SetMoveParam(const Vec3& destination, NPCMoveAction action, Action<> arrived) {
    destination_ = destination;
    moveAction = action;
    arrived_ = std::move(arrived);
    following_ = false;
}

void SceneNPC::SetMoveParam(NPCMoveAction action) {
    moveAction = action;
    following_ = true;
}

void SceneNPC::SetSpecialParam(int actionID, float, Ref<SceneObject>, Action<>) {
    specialAction_ = actionID;
    following_ = false;
}

void SceneNPC::DoIdle() {
    specialAction_ = 0;
    following_ = false;
}

void SceneNPC::DestroySelf() {
    Owner().SetActive(false);
    Destroy(Owner());
}

void SceneNPC::OnHit(float, PlayerHurtType, const Vec3&, HurtEffect) {}

}  // namespace mortwake
