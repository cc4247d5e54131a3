/*
 * Plays the global footstep effect on a trigger entry, whatever the collider, and stays silent
 * without an audio manager.
 */
#include "battle/player_foot_step.h"

#include "app/game_audio_manager.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(PlayerFootStep, Component);

void PlayerFootStep::OnTriggerEnter(Collider&) {
    if (GameAudioManager* audio = GameAudioManager::Instance()) audio->PlayGlobalEffect(GlobalEffect::FootStep);
}

}  // namespace mortwake
