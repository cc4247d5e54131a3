#pragma once

#include <string>

#include "data/player/player_data.h"

namespace mortwake {

/// Holds the player's record for the whole process, loaded on first use.
class PlayerDataSystem {
public:
    static PlayerData& Player();
    static std::string GetFirstGunName();
    static std::string GetSecondGunName();
    static std::string GetGunName(const ItemBaseData* gun);

private:
    static inline PlayerData player_;
    static inline bool loaded_ = false;
};

}  // namespace mortwake
