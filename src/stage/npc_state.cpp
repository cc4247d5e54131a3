/*
 * Turns the states of an NPC into calls on SceneNPC, which carries out the behaviour and is passed
 * in each time. States that need more on entry add their steps around the base DoEnter, which
 * sends the key; some use DoExit to stop what must not outlast them.
 */
#include "stage/npc_state.h"

#include "engine/anim/animator.h"
#include "stage/scene_npc.h"

namespace mortwake {

void NpcState::DoEnter(SceneNPC& npc) {
    npc.SetAction(key_);
}

void NpcIdle::DoEnter(SceneNPC& npc) {
    npc.ShowGun(true);
    npc.SearchSoon();
    NpcState::DoEnter(npc);
}

void NpcIdle::DoLogic(SceneNPC& npc, float dt) {
    npc.DoIdle(dt);
}

void NpcMove::DoLogic(SceneNPC& npc, float dt) {
    npc.DoMove(dt);
}

void NpcMove::DoExit(SceneNPC& npc) {
    npc.StopNav();
}

void NpcAttack::DoLogic(SceneNPC& npc, float dt) {
    npc.DoAttack(dt);
}

void NpcAttack::DoExit(SceneNPC& npc) {
    npc.ClearEnemy();
}

void NpcHurt::DoEnter(SceneNPC& npc) {
    NpcState::DoEnter(npc);
    if (Animator* animator = npc.animator.TryGet()) animator->SetTrigger("OnHurt");
}

void NpcHurt::DoExit(SceneNPC& npc) {
    // Clears a trigger not yet consumed, so no flinch starts after the state has been left.
    if (Animator* animator = npc.animator.TryGet()) animator->ResetTrigger("OnHurt");
}

void NpcSpecial::DoEnter(SceneNPC& npc) {
    npc.ShowGun(false);
    NpcState::DoEnter(npc);
}

void NpcSpecial::DoLogic(SceneNPC& npc, float dt) {
    npc.DoSpecial(dt);
}

void NpcPause::DoEnter(SceneNPC& npc) {
    npc.ShowGun(true);
    NpcState::DoEnter(npc);
}

}  // namespace mortwake
