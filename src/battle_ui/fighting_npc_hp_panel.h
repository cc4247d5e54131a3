#pragma once

#include "engine/scene/component.h"

namespace mortwake {

class SceneNPC;

/// The health bars and markers of the characters the player escorts or protects.
// TODO: the rows, markers and revive of escorted characters, once scene characters exist.
class FightingNPCHpPanel : public Component {
public:
    /// Discards every row.
    void GameInit() {}
    void Init(SceneNPC* npc, bool hp, bool tag) {
        (void)npc;
        (void)hp;
        (void)tag;
    }
    void Refresh() {}
    void Rebrith() {}
};

}  // namespace mortwake
