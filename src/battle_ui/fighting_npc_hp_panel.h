#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class FightingNPCHpChild;
class SceneNPC;

/// The health bars of the characters the player escorts or protects, one row per character ever shown in the
/// battle, each with its screen marker.
class FightingNPCHpPanel : public Component {
public:
    static constexpr const char* kRowTemplate = "UI/UIPoolChild/FightingNPCHpChild";

    std::vector<Ref<FightingNPCHpChild>> npcList;
    std::string npcPre = kRowTemplate;  ///< Template of a row.

    /// Forgets every shown bar and discards the rows.
    void GameInit();
    /// Hides every row and marker.
    void Hide();
    /// Shows (`_isShow`) or hides the character's bar, and its marker with `tag`.
    void Init(SceneNPC* npc, bool _isShow, bool tag);
    void Refresh();
    /// Revives every character whose bar is shown.
    void Rebrith();
};

}  // namespace mortwake
