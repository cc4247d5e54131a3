#pragma once

#include <vector>

#include "data/battle_kinds.h"

namespace mortwake {

/// The lifetime statistics of the player's shots and kills.
struct RecordCountData {
    int bulletNum = 0;  ///< Shots fired.
    int deadEnemy = 0;  ///< Not counted.
    int bulletHitNum = 0;
    float gameTime = 0;  ///< Not counted.
    int headshot = 0;
    std::vector<int> enemyTypeDeadNum = std::vector<int>(10, 0);   ///< Kills by enemy category.
    std::vector<int> weaponTypeShootNum = std::vector<int>(8, 0);  ///< Kills by gun kind.
    int doubleKillNum = 0;                                         ///< Kills that continued a multi-kill.
};

/// Keeps the lifetime statistics record under "RECORDER_COUNT_KEY".
class RecordCountManager {
public:
    static void Init() { Load(); }
    /// Reads the record; a gun-kind list of another length is resized to 8 and saved.
    static void Load();
    static void Save();
    static RecordCountData& allCountData() { return allCountData_; }
    static void OnShoot(bool hit, WeaponType weaponType);
    /// Kills by guns other than the player's (kind -1) are not counted here.
    static void OnEnemyDead(bool isHead, WeaponType weaponType, EnemyCategory category);
    static void MultiKill(int killNum);

private:
    static inline RecordCountData allCountData_;
};

}  // namespace mortwake
