#pragma once

#include <memory>
#include <vector>

namespace mortwake {

/// The values of an escorted scene character of one level.
class NPCData {
public:
    int level = 0;
    int hp = 0;
    int defense = 0;  ///< Not read by the game.
};

/// The scene characters' table.
class NPCDataSystem {
public:
    static const std::vector<std::shared_ptr<NPCData>>& NPCDatas();
    static NPCData* GetNPCData(int level);

private:
    static inline std::vector<std::shared_ptr<NPCData>> npcDatas_;
    static inline bool loaded_ = false;
};

}  // namespace mortwake
