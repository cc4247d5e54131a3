/*
 * Handles a tap by marking the node before calling back, so the callback already finds it chosen.
 */
#include "armoury/role/talent_child.h"

#include "app/game_audio_manager.h"
#include "armoury/role/role_page_kit.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(TalentChild, DevelopTalentChild);

void TalentChild::Click() {
    if (isChoice) return;
    role_page::PlaySound(UIEffect::Click);
    SetChoice(true);
    if (callBack_) callBack_(this);
}

}  // namespace mortwake
