/*
 * Runs an effect's tick counter and lifetime down together and reports through the bound
 * callbacks; the damage itself is left to them.
 */
#include "battle/player_dot.h"

#include "battle/game_scene.h"
#include "battle/player.h"

namespace mortwake {

PlayerDot::PlayerDot(float damage, float interval, float duration, DotType type, bool isEnemy)
    : dmg(damage), duration(duration), interval(interval), dotType(type), isEnemy(isEnemy) {}

void PlayerDot::BindDotAction(Action<PlayerDot&> intervalOver, Action<PlayerDot&> durationOver) {
    onIntervalOver = std::move(intervalOver);
    onDurationOver = std::move(durationOver);
}

void PlayerDot::DoCaculate(float dt) {
    if (!isEnemy) {
        GameScene* scene = GameScene::Self();
        Player* player = scene ? scene->player.TryGet() : nullptr;
        if (player && !player->isCanDebuff) return;
    }
    counter -= dt;
    duration -= dt;
    if (counter <= 0) {
        // The overshoot is dropped, so a long step ticks once at most: interval 0.5 with dt 1.2
        // gives one tick, not two.
        counter = interval;
        onIntervalOver(*this);
    }
    if (duration <= 0) onDurationOver(*this);
}

}  // namespace mortwake
