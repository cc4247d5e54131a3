/*
 * Names the fields of the spawn records for DESCRIBE and restores a wave's settings from its tag.
 * A derived record names its parent and lists only the fields it adds, so a new field belongs in
 * the list of the struct that declares it.
 */
#include "enemies/spawn/spawn_records.h"

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(BoxColliderInfo, void, FIELDS(rootTrans, center, size));
DESCRIBE_ENUM(LinkCondition, NONE, START_SPWAN, ALL_SPAWN, ALL_DIE, TRIGGER);
DESCRIBE_ENUM(LinkEvnt, NONE, SPAWN, TRIGGER, RECYCLE);
// linkedSpawn is left out: it refers to a live point, and linkedSpawnName stands for it in the
// record.
DESCRIBE(EnemySpawnLink, void, FIELDS(linked, linkedSpawnName, linkCondition, linkEvnt, delay));
DESCRIBE(BaseSpawnAsset, void,
         FIELDS(name, rootTrans, invade, invadeTrans, createSpawnCollider, createTriggerCollider,
                createEnemyImmediately, recycleMode, recycleParam, linkInfo, spawnCollider, triggerCollider,
                activeCollider, recycleCollider));
DESCRIBE(EnemySpawnInfo, void, FIELDS(type, stateKey, actionID, level, isFast, runToEscape, hasWeapon));
DESCRIBE(WaveSpawnInfo, EnemySpawnInfo, FIELDS(weight));
DESCRIBE(WavePoint, void, FIELDS(info, pointState, pointActionID));
DESCRIBE(WaveTag, void, FIELDS(num, interval, waveDelay, needBreak));
DESCRIBE(WaveInfo, void, FIELDS(num, interval, waveDelay, needBreak, waveInfos));
DESCRIBE(WaveSpawnAsset, BaseSpawnAsset, FIELDS(spawnPoints, spawnInfo));
DESCRIBE(MiniSpawnInfo, EnemySpawnInfo, FIELDS(anchorTrans, patrolInfo));
DESCRIBE(MiniSpawnAsset, BaseSpawnAsset, FIELDS(resetAfterAllSpawn, spawnInfos));
DESCRIBE(EndlessSpawnAsset, BaseSpawnAsset,
         FIELDS(maxSpawn, maxLimitNum, interval, duration, waveColdDown, needCloseTrigger, closeCollider, wavePoint,
                enemyInfo));

// Undoes the countdown of num: a wave built with 5 enemies and played down to 0 has 5 again. The
// enemy choices in waveInfos are not part of the tag and stay as they are.
void WaveInfo::Reset(const WaveTag& tag) {
    num = tag.num;
    interval = tag.interval;
    waveDelay = tag.waveDelay;
    needBreak = tag.needBreak;
}

}  // namespace mortwake
