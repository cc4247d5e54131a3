/*
 * Decides whether a store row can be bought, charges it and records the purchase. Buy passes a
 * callback to the payment or advert, and that callback saves the record before it tells the
 * caller. Granting is a separate step through GetReward. Load and Save skip rows without a limit.
 */
#include "data/store/store_data.h"

#include "engine/core/log.h"

#include "data/data_change.h"
#include "data/data_encryption_manager.h"
#include "data/items/consume_data_system.h"
#include "data/items/item_base_data_manage.h"
#include "data/recorder_keys.h"
#include "data/store/store_data_system.h"
#include "engine/core/text.h"
#include "sdk/manager/sdk_manager.h"

namespace mortwake {

DESCRIBE_ENUM(StoreDataType, Normal, Gift, Coin, Diamond, DNA, VIP, DailyGift, Weapon);
DESCRIBE_ENUM(StoreDataState, Lock, CanBuy, Bought, TimeEnd);
DESCRIBE(StoreSaveData, void, FIELDS(buyCount, state));
DESCRIBE(StoreData, ItemBaseData,
         FIELDS(storeType, limiteCount, priceType, standPriceNum, discount, discountNum, rewardID, rewardCount, ADSPos,
                limitedTimes));

// The order of the tests matters: for an advert row the adverts available at its position decide
// alone, before the count is looked at.
bool StoreData::CheckIsCanBuy() const {
    if (priceType == ConsumeType::ADS) {
        SDKManager* sdk = SDKManager::Instance();
        return sdk && sdk->GetADSNum(ADSPos) > 0;
    }
    if (limiteCount == -1) return true;
    if (saveData.buyCount >= limiteCount) return false;
    for (int reward : rewardID) {
        ItemBaseData* item = ItemBaseDataManage::GetData(reward);
        if (!item) {
            log::Error(" None   storeID:{}    rewardID:{}", itemID, reward);
            continue;
        }
        // One owned weapon in the bundle blocks the whole row, while other owned rewards do not. A
        // reward without an item is logged and passed over.
        if (ItemBaseDataManage::KindOf(reward) == ItemBaseType::Weapon && item->CheckIsOwned()) return false;
    }
    if (limitedTimes != -1) return saveData.state == StoreDataState::CanBuy;
    return true;
}

void StoreData::Buy(Action<> success, Action<> failed) {
    // Captures `this`, so the row must still exist when the payment or advert reports back. The
    // purchase is saved before `success` runs, so the caller already sees the new count.
    auto paid = [this, success, failed](bool done) {
        if (done) {
            BuySuccessSave();
            if (success) success();
        } else if (failed) {
            failed();
        }
    };
    switch (priceType) {
        case ConsumeType::Coin:
        case ConsumeType::Diamond:
            // The cast drops the fraction: a price of 4.99 is charged as 4.
            ConsumeDataSystem::ReduceData(priceType, static_cast<int>(standPriceNum), itemID,
                                          Action<bool>::Static(paid));
            break;
        case ConsumeType::ADS:
            if (SDKManager* sdk = SDKManager::Instance()) {
                sdk->ShowADS(ADSPos, Action<bool>::Static(paid));
            } else {
                paid(false);
            }
            break;
        // There is no payment service: a money row is an unavailable purchase, never one paid for.
        case ConsumeType::Money: paid(false); break;
        default: break;
    }
}

void StoreData::BuySuccessSave() {
    // A row without a purchase limit keeps no count, even if it is a timed offer.
    if (limiteCount == -1) return;
    saveData.buyCount += 1;
    // With a limit of 2, the first purchase leaves the state alone and the second sets Bought.
    if (saveData.buyCount >= limiteCount) saveData.state = StoreDataState::Bought;
    Save();
}

std::vector<std::string> StoreData::GetCollectAwardsData() const {
    return DataChange::DataArrIntToString(rewardID, rewardCount);
}

void StoreData::GetReward(int count) {
    (void)count;
    // The VIP row takes effect through VipBuySuccess, so its reward list is not collected.
    if (itemID == StoreDataSystem::VIP_ID) {
        BuySuccessSave();
        StoreDataSystem::VipBuySuccess();
        return;
    }
    ItemBaseDataManage::CollectData(GetCollectAwardsData());
}

std::string StoreData::mPriceNum() const {
    return text::FloatText(standPriceNum);
}

// Acts only on a locked row, so calling it again cannot reopen an offer that was bought or has
// ended.
void StoreData::ActiveGift() {
    if (!IsLimited() || saveData.state != StoreDataState::Lock) return;
    saveData.state = StoreDataState::CanBuy;
    Save();
}

void StoreData::TimeLock() {
    saveData.state = StoreDataState::TimeEnd;
    Save();
}

// A row without limits keeps the default record, in state CanBuy.
void StoreData::Load() {
    if (IsLimited()) {
        saveData = DataEncryptionManager::LoadData<StoreSaveData>(DataSystemRecorderKey::STORE_DATA_KEY, itemID);
    }
}

void StoreData::Save() const {
    if (IsLimited()) DataEncryptionManager::SaveData(DataSystemRecorderKey::STORE_DATA_KEY, itemID, saveData);
}

}  // namespace mortwake
