/*
 * Changes the held amount of one consumable and writes it out after each change. Gains go through
 * Add, which also reports coins and DNA to the achievements. Spending goes through Reduce, where
 * adverts and real money leave before the stored total is touched.
 */
#include "data/items/consume_data.h"

#include "data/data_encryption_manager.h"
#include "data/recorder_keys.h"
#include "data/task/achievement_data_system.h"
#include "sdk/manager/sdk_manager.h"

namespace mortwake {

DESCRIBE_ENUM(ConsumeType, Money, ADS, Coin, Diamond, DNA, Water, DogFood, DogAlloy, Spinning, LuckyCoin, PVPTicket,
              ActivityCoin, PVPCoin, CannedVeg, CannedBeef, GoldBox, SliverBox, WoodenBox, Blood, Bullet, ReliveCoin,
              WeaponAlloy, GunADD);
DESCRIBE(ConsumSaveData, void, FIELDS(totalNum));
DESCRIBE(ConsumeData, ItemBaseData);

void ConsumeData::Add(int num) {
    if (Type() == ConsumeType::Coin)
        AchievementDataSystem::SetValue(AchievementType::GetCoins, num, WeaponType::None, -1);
    if (Type() == ConsumeType::DNA) AchievementDataSystem::SetValue(AchievementType::GetDNA, num, WeaponType::None, -1);
    saveData.totalNum += num;
    Save();
}

void ConsumeData::Reduce(int num, Action<bool> callback) {
    if (Type() == ConsumeType::ADS) {
        if (SDKManager* sdk = SDKManager::Instance()) {
            sdk->ShowADS(num, callback);
        } else if (callback) {
            // Without an SDK no video can play, so the caller is told of a failure rather than
            // left waiting.
            callback(false);
        }
        return;
    }
    if (Type() == ConsumeType::Money) return;
    // Without the sign check, a cost of -5 would pass the comparison with a total of 0, and the
    // subtraction would then add 5.
    const bool held = num >= 0 && saveData.totalNum >= num;
    if (held) {
        saveData.totalNum -= num;
        Save();
    }
    // Called after the total is lowered and saved, so a callback that reads the amount sees what
    // is left.
    if (callback) callback(held);
}

void ConsumeData::Save() const {
    DataEncryptionManager::SaveData(DataSystemRecorderKey::CONSUME_ITEM, itemID, saveData);
}

void ConsumeData::Load() {
    saveData = DataEncryptionManager::LoadData<ConsumSaveData>(DataSystemRecorderKey::CONSUME_ITEM, itemID);
}

}  // namespace mortwake
