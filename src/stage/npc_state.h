#pragma once

#include "battle/state_key.h"

namespace mortwake {

class SceneNPC;

/// One state of a scene NPC. Each NPC has its own set, since a sub-state remembers the state it returns to.
class NpcState {
public:
    explicit NpcState(StateKey stateKey) : key_(stateKey) {}
    virtual ~NpcState() = default;
    NpcState(const NpcState&) = delete;
    NpcState& operator=(const NpcState&) = delete;

    bool IsSubState() const { return isSubState_; }
    void SetIsSubState(bool sub) { isSubState_ = sub; }
    StateKey Key() const { return key_; }

    /// Writes the state's key into the animator's "StateID".
    virtual void DoEnter(SceneNPC& npc);
    virtual void DoExit(SceneNPC&) {}
    /// One frame of `dt` game seconds.
    virtual void DoLogic(SceneNPC&, float) {}

    /// The state to return to when this one is a sub-state; nullptr for none.
    NpcState* preState = nullptr;

private:
    StateKey key_;
    bool isSubState_ = false;
};

/// Stands, gun in hand, searching for enemies; as a sub-state of following it waits for the player to move off.
class NpcIdle : public NpcState {
public:
    NpcIdle() : NpcState(StateKey::IDLE) {}
    void DoEnter(SceneNPC& npc) override;
    void DoLogic(SceneNPC& npc, float dt) override;
};

/// Follows the player or walks a path.
class NpcMove : public NpcState {
public:
    NpcMove() : NpcState(StateKey::MOVE) {}
    void DoLogic(SceneNPC& npc, float dt) override;
    void DoExit(SceneNPC& npc) override;
};

/// Turns to its target and shoots at the attack animation's shot frames.
class NpcAttack : public NpcState {
public:
    NpcAttack() : NpcState(StateKey::ATTACK) {}
    void DoLogic(SceneNPC& npc, float dt) override;
    void DoExit(SceneNPC& npc) override;
};

/// Flinches until the hurt animation ends.
class NpcHurt : public NpcState {
public:
    NpcHurt() : NpcState(StateKey::HURT) {}
    void DoEnter(SceneNPC& npc) override;
    void DoExit(SceneNPC& npc) override;
};

/// A scripted action, gun put away.
class NpcSpecial : public NpcState {
public:
    NpcSpecial() : NpcState(StateKey::SPECIAL) {}
    void DoEnter(SceneNPC& npc) override;
    void DoLogic(SceneNPC& npc, float dt) override;
};

/// Dead until revived.
class NpcDead : public NpcState {
public:
    NpcDead() : NpcState(StateKey::DIE) {}
};

/// Stands still while the battle is paused.
class NpcPause : public NpcState {
public:
    NpcPause() : NpcState(StateKey::IDLE) {}
    void DoEnter(SceneNPC& npc) override;
};

}  // namespace mortwake
