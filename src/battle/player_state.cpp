#include "battle/player_state.h"

namespace mortwake {

void PlayerState::NextState(Player&, float, InputInfo&) {}
void PlayerState::OnHit(Player&, float, bool) {}

}  // namespace mortwake
