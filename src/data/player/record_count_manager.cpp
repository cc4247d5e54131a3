/*
 * Counts shots, hits, kills and multi-kills in one shared record and saves the whole record after
 * each counted event. Load has to run before the first event: otherwise counting starts from zeros
 * and the save replaces the stored totals.
 */
#include "data/player/record_count_manager.h"

#include "data/data_encryption_manager.h"
#include "data/recorder_keys.h"

namespace mortwake {

DESCRIBE(RecordCountData, void,
         FIELDS(bulletNum, deadEnemy, bulletHitNum, gameTime, headshot, enemyTypeDeadNum, weaponTypeShootNum,
                doubleKillNum));

namespace {
constexpr size_t kGunKinds = static_cast<size_t>(WeaponType::GunNum);

// An index outside the list is ignored, so an unexpected category or gun kind adds nothing instead
// of writing out of bounds.
void AddAt(std::vector<int>& slots, int index) {
    if (index >= 0 && index < static_cast<int>(slots.size())) slots[index] += 1;
}
}  // namespace

void RecordCountManager::Load() {
    allCountData_ = DataEncryptionManager::LoadUniqueData<RecordCountData>(PlayerRecorderKey::RECORDER_COUNT_KEY);
    // The list is indexed by WeaponType, so it needs one slot per gun kind; resize keeps existing
    // counts and fills new slots with 0.
    if (allCountData_.weaponTypeShootNum.size() != kGunKinds) {
        allCountData_.weaponTypeShootNum.resize(kGunKinds, 0);
        Save();
    }
}

void RecordCountManager::Save() {
    DataEncryptionManager::SaveUniqueData(PlayerRecorderKey::RECORDER_COUNT_KEY, allCountData_);
}

void RecordCountManager::OnShoot(bool hit, WeaponType weaponType) {
    (void)weaponType;
    allCountData_.bulletNum += 1;
    if (hit) allCountData_.bulletHitNum += 1;
    Save();
}

void RecordCountManager::OnEnemyDead(bool isHead, WeaponType weaponType, EnemyCategory category) {
    if (weaponType == WeaponType::None) return;
    if (isHead) allCountData_.headshot += 1;
    AddAt(allCountData_.enemyTypeDeadNum, static_cast<int>(category));
    AddAt(allCountData_.weaponTypeShootNum, static_cast<int>(weaponType));
    Save();
}

void RecordCountManager::MultiKill(int killNum) {
    // A single kill is no multi-kill: calls with 1, 2 and 3 add two to the count.
    if (killNum <= 1) return;
    allCountData_.doubleKillNum += 1;
    Save();
}

}  // namespace mortwake
