/*
 * Loads a prop's numbers, counts down its fuse and deals its blast. Init clears both flags and all
 * counters before reading the row, so a derived prop must arm isDelay after it. From then on
 * FuseRunsOut is polled each frame, and Explode hands position, radius and damage to the battle
 * scene.
 */
#include "stage/game_prop.h"

#include "battle/game_scene.h"
#include "battle/player.h"
#include "battle/player_dot.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "stage/prop_data_manager.h"

namespace mortwake {

DESCRIBE(GameProp, Component,
         FIELDS(isDebug, ID, Type, Value, Delay, Duration, Range, Rate, DamageConstant, ForceToEnemy));

Player* GameProp::BattlePlayer() {
    GameScene* scene = GameScene::Self();
    return scene ? scene->player.TryGet() : nullptr;
}

bool GameProp::FuseRunsOut() {
    if (!isDelay) return false;
    // With Delay 1 and frames of 0.4 s, three calls raise delay to 1.2 and return false; the
    // fourth returns true.
    if (delay < Delay) {
        delay += Time::Delta();
        return false;
    }
    isDelay = false;
    delay = 0;
    return true;
}

void GameProp::Init() {
    isDelay = isEffect = false;
    delay = duration = rate = 0;
    if (isDebug) return;
    const PropData* row = PropDataManager::GetPropData(ID);
    if (!row) return;
    Type = row->Type;
    Value = static_cast<float>(row->Value);
    Range = row->Range;
    Rate = row->Rate;
    Delay = row->Delay;
    Duration = row->Duration;
}

void GameProp::Explode(const PlayerDot* curDot) {
    Player* player = BattlePlayer();
    if (player) {
        if (SceneObject* effect = player->PropEffect.TryGet()) effect->SetActive(true);
    }
    // Value 2, a strongest gun of 50 and a constant of 10 give 110; with no player only the
    // constant is left.
    const float damage = Value * (player ? player->GeMaxDamage() : 0) + DamageConstant;
    if (GameScene* scene = GameScene::Self()) scene->BombEnemy(Owner().Position(), Range, damage, ForceToEnemy, curDot);
}

}  // namespace mortwake
