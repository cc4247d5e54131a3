#pragma once

#include <string>

#include "data/items/item_base_data.h"

namespace mortwake {

enum class GamePropType;

/// Where a battle prop stands in the workshop; saved as its number.
enum class PropState {
    未解锁 = 0,  ///< Not unlocked.
    待制作 = 1,  ///< Ready to be made.
    制作中 = 2,  ///< Being made.
    待领取 = 3,  ///< Ready to be collected.
};

/// The saved part of one prop row.
struct PropSaveData {
    int ID = 0;
    bool isNew = false;
    int State = 0;  ///< A PropState, as its number.
    int Count = 0;
};

/// One row of the battle-prop table: an item of the 28 thousands with what its use does. Granting it through the
/// item-id space gives nothing; in battle props come only from pick-ups.
class PropData : public ItemBaseData {
public:
    GamePropType Type{};
    std::string Prefab;  ///< Template name under "Prefabs/GameUseProps/".
    std::string IconInGame;
    int Count = 0;
    int Value = 0;       ///< Blast damage multiplier, or the share of maximum health healed.
    float Range = 0;     ///< Metres: blast radius, or the decoy's lure radius.
    float Delay = 0;     ///< Seconds: a fuse, a kit's length, or the decoy's wait before it shows.
    float Duration = 0;  ///< Seconds the decoy lasts.
    float Rate = 0;      ///< Seconds between two lure sweeps of the decoy.
    bool isNew = false;
    PropState State = PropState::未解锁;
    int changeCoin = 0;
};

}  // namespace mortwake
