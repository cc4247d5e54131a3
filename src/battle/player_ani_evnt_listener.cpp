/*
 * Plays the footstep sound as a global effect when a step event calls in, without consulting the
 * player found on waking.
 */
#include "battle/player_ani_evnt_listener.h"

#include "app/game_audio_manager.h"
#include "battle/player.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(PlayerAniEvntListener, Component, FIELDS(player), METHODS(PlayFootStep));

void PlayerAniEvntListener::OnWake() {
    player = Owner().GetComponent<Player>();
}

void PlayerAniEvntListener::PlayFootStep() {
    // Without an audio manager the step stays silent.
    if (GameAudioManager* audio = GameAudioManager::Instance()) audio->PlayGlobalEffect(GlobalEffect::FootStep);
}

}  // namespace mortwake
