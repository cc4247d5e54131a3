/*
 * Supplies the defaults that the player's states share: input each frame outside the interface,
 * death on a hit, and null-checked access to the full-body layer weight and the message bus.
 */
#include "battle/player_state.h"

#include "app/global_message.h"
#include "battle/action_controller.h"
#include "battle/input_controller.h"
#include "battle/player.h"

namespace mortwake {

void PlayerState::NextState(Player& player, float deltaTime, InputInfo& inputInfo) {
    if (player.InUI()) return;
    if (InputController* input = player.inputController.TryGet()) input->ProcessInput(deltaTime, inputInfo);
}

void PlayerState::OnHit(Player& player, float, bool) {
    // The damage and critical arguments are ignored: the health held at the call decides, so the
    // damage must be taken off beforehand.
    if (player.HP() <= 0) player.SetState(Player::DEAD_STATE());
}

void PlayerState::FullBody(Player& player, float weight) {
    if (ActionController* driver = player.actionController.TryGet()) driver->SetFullbodyLayerWeight(weight);
}

void PlayerState::SendMessage(GameMessageType type) {
    if (GlobalMessage* bus = GlobalMessage::Instance()) bus->SendGlobalMessage(type);
}

}  // namespace mortwake
