#include "battle_ui/fighting_npc_hp_panel.h"

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(FightingNPCHpPanel, Component);

}  // namespace mortwake
