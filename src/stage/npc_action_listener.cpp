/*
 * Passes two clip events on to the NPC, one to shoot and one to deactivate its object; with npc
 * unset both do nothing.
 */
#include "stage/npc_action_listener.h"

#include "engine/core/describe.h"
#include "stage/scene_npc.h"

namespace mortwake {

DESCRIBE(NpcActionListener, Component, FIELDS(npc), METHODS(OnPlayerShoot, OnHide));

void NpcActionListener::OnPlayerShoot() {
    if (SceneNPC* shooter = npc.TryGet()) shooter->OnShoot();
}

void NpcActionListener::OnHide() {
    if (SceneNPC* body = npc.TryGet()) body->Owner().SetActive(false);
}

}  // namespace mortwake
