/*
 * Runs the kits used on the player. Activate resets the kit through Begin and applies its effect;
 * OnFrame waits for the timer, lets OnEffectOver undo what must not last, and starts Suicide,
 * which switches the kit off a frame later. Delayed sounds, effects and hiding run as routines
 * beside that timer. The kit and its effect object are deactivated, not destroyed, so a later use
 * finds them again.
 */
#include "stage/kit_prop.h"

#include "app/game_audio_manager.h"
#include "battle/player.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE(KitProp, GameProp, FIELDS(obj_Effect, objHide, timeHide, timeShowEffect, audioClip));
DESCRIBE(MEDKIT, KitProp);
DESCRIBE(BANDAGE, KitProp);
DESCRIBE(ADRENALINE, KitProp, FIELDS(addValueSpeed, addValueCrite));

void KitProp::Begin() {
    Init();
    // Undoes the deactivation with which Suicide ended an earlier use.
    Owner().SetActive(true);
    isDelay = true;
}

void KitProp::OnFrame() {
    if (!FuseRunsOut()) return;
    OnEffectOver();
    StartRoutine(Suicide());
}

void KitProp::SetEffect() {
    Player* player = BattlePlayer();
    // An effect already held is just shown again. With no player or an empty template name none is
    // made, and the kit still runs its course.
    if (!obj && player && !obj_Effect.empty()) {
        if (SceneObject* made = Template::Instantiate(obj_Effect, &player->Owner())) {
            made->SetLocalScale(Vec3(1));
            made->SetLocalPosition(Vec3(0));
            obj = made;
        }
    }
    if (SceneObject* effect = obj.TryGet()) effect->SetActive(true);
}

Routine KitProp::SetEffectLater() {
    co_await Seconds(timeShowEffect);
    if (audioClip) {
        if (GameAudioManager* audio = GameAudioManager::Instance()) audio->PlaySoundInGame(audioClip, false, false);
    }
    SetEffect();
}

Routine KitProp::HideObj() {
    co_await Seconds(timeHide);
    if (SceneObject* shown = objHide.TryGet()) shown->SetActive(false);
}

Routine KitProp::Suicide() {
    co_await NextFrame();
    if (SceneObject* effect = obj.TryGet()) effect->SetActive(false);
    Owner().SetActive(false);
}

void MEDKIT::Activate(const Vec3& direction) {
    (void)direction;
    Begin();
    if (SceneObject* shown = objHide.TryGet()) shown->SetActive(true);
    // MEDKIT has no OnEffectOver of its own, so the end of the timer does not turn this back.
    if (Player* player = BattlePlayer()) player->SetCanDebuff(false);
    SetEffect();
    StartRoutine(HideObj());
}

void BANDAGE::Activate(const Vec3& direction) {
    (void)direction;
    Begin();
    // Value is a share: 0.3 with a maximum of 200 adds 60.
    if (Player* player = BattlePlayer()) player->AddGameDropHp(player->MaxHP() * Value);
    StartRoutine(SetEffectLater());
}

void ADRENALINE::Activate(const Vec3& direction) {
    (void)direction;
    Begin();
    if (SceneObject* shown = objHide.TryGet()) shown->SetActive(true);
    // A factor, not a fixed amount: with 0.2 a speed of 5 becomes 6, and OnEffectOver divides by
    // the same 1.2 to get 5 again. addValueSpeed must stay unchanged in between and must not be
    // -1.
    if (Player* player = BattlePlayer()) player->walkSpeed *= 1 + addValueSpeed;
    StartRoutine(SetEffectLater());
    StartRoutine(HideObj());
}

void ADRENALINE::OnEffectOver() {
    if (Player* player = BattlePlayer()) player->walkSpeed /= 1 + addValueSpeed;
}

}  // namespace mortwake
