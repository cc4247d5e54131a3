/*
 * Gives the player a trial gun for walking into an enabled pick-up, and counts that pick-up as
 * finished. The index that arrives with the entry picks both the pick-up in GunObjects and its gun
 * in GunNames, so the two lists must keep the same order.
 */
#include "stage/change_gun_task.h"

#include "battle/game_scene.h"
#include "battle/player.h"
#include "engine/core/describe.h"
#include "stage/task_trigger.h"

namespace mortwake {

DESCRIBE(ChangeGunTask, ObjectTask, FIELDS(GunObjects, GunNames));

void ChangeGunTask::Init(Callback callback) {
    ObjectTask::Init(std::move(callback));
    BindEach(GunObjects, false);
}

void ChangeGunTask::OnTargetEnter(Collider* other, int index) {
    if (!IsPlayer(other)) return;
    TaskTrigger* gun = GunObjects.at(index).TryGet();
    if (!gun || gun->State != ProcessState::Enable) return;
    GameScene* scene = GameScene::Self();
    Player* player = scene ? scene->player.TryGet() : nullptr;
    if (!player) return;
    // A player busy reloading, flinching or dead takes the gun on a later entry.
    PlayerState* now = player->State();
    if (now == &Player::RELOAD_STATE() || now == &Player::HURT_STATE() || now == &Player::DEAD_STATE()) return;
    player->DoInvincible(kPickUpShield);
    // With three pick-ups and two names, index 2 hands over no gun, yet its pick-up is still
    // finished.
    if (index < static_cast<int>(GunNames.size())) player->DoTryWeapon(GunNames[index]);
    FinishTarget(*gun, true, true);
}

}  // namespace mortwake
