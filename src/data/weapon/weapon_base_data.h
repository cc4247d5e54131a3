#pragma once

#include <string>
#include <vector>

#include "data/battle_kinds.h"
#include "data/items/item_base_data.h"
#include "data/weapon/weapon_single_attribute.h"

namespace mortwake {

class WeaponPartData;
class WeaponRefitData;
class WeaponSkinData;
enum class WeaponRefitType;

/// Lock: not owned; Making: being made (timer produceTime s); Updating: timed star-up; Normal: owned.
enum class WeaponDataState { Lock = 0, Making = 1, Updating = 2, Normal = 3 };

/// The saved progress with one gun, under "WEAPON_KEYBASE" + its item id.
struct WeaponSaveData {
    int tuPo = 0;
    int starLevel = 0;
    WeaponDataState state = WeaponDataState::Lock;
    /// 0 = none chosen yet.
    int equipSkinID = 0;
    /// 1 once owned, until the menu clears it.
    int isNew = 0;
    /// Start of the running timer, as date-time text.
    std::string produceTime;
    /// Unlocked flag per element of skinIDArr.
    std::vector<bool> skinLockList;
    int todayHaveVideoNum = 0;
};

/// One gun: its row of the weapon table with the player's saved progress, its battle and display values, fight
/// power and the state machine of making, star-ups and break-throughs.
class WeaponBaseData : public ItemBaseData {
public:
    static constexpr int kSkipDiamondPerMinute = 5;

    // Queries.
    bool IsUnlock() const;
    bool CheckIsOwned() const override { return IsUnlock(); }
    int CurTLevel() const { return chapterLimitedMin + saveData.starLevel; }
    int TopStar() const { return starsMax - starsMin; }
    int NextStar() const;
    bool CheckWeaponStarIsMax() const { return saveData.starLevel >= TopStar(); }
    bool CheckIsCanMade() const;
    bool CheckIsEquip() const;
    bool CheckUpdateComplete() const;
    /// Seconds left of the running timer; 0 without one.
    int TimeTick() const;
    /// Diamonds that finish the running timer: whole minutes left x 5, never below 0.
    int SkipDiamondNum() const;
    bool CheckPartsIsAllMax() const;
    bool CheckHasRefit(WeaponRefitType position) const;
    bool CheckRefitPosUnlock(WeaponRefitType position) const;
    WeaponPartData* GetPart(WeaponPropertyType type) const;
    /// The worn skin row; a row of no skin (id 0) when none was chosen; nullptr when the id names no row.
    const WeaponSkinData* GetSkin() const;
    bool CheckHasSkin(int id) const;
    bool CheckSkinUnlock(int id) const;
    bool CheckSkinIsEquip(int id) const { return saveData.equipSkinID == id; }

    // Values; a star or part level of -1 means the saved one.
    float GetBaseProperty(WeaponPropertyType type, int star, bool isUIShow) const;
    float GetAttribute(WeaponPropertyType type, int star = -1, int partLevel = -1) const;
    float GetUIAttribute(WeaponPropertyType type, int star = -1, int partLevel = -1) const;
    float GetUIAttributeForUp(WeaponPropertyType type, int partLevel, int state, bool isNext, bool isMax) const;
    float GetProperty(WeaponPropertyType type, bool ismax, bool isnext, bool isNextStar) const;
    float GetUIProperty(WeaponPropertyType type, bool ismax, bool isnext, bool isNextStar) const;
    int GetFightPower(bool max, bool isnext) const;
    int GetStarFightPower(int star) const;

    // Array accessors.
    float Precision() const;
    const std::vector<float>& BulletDamage() const;
    const std::vector<float>& Bullets() const;
    const std::vector<float>& Speed() const;
    const std::vector<float>& ReloadTime() const;
    const std::vector<float>& ShootDistance() const;
    const std::vector<float>& ClipBullets() const;
    const std::vector<float>& UIShotSpeed() const;
    const std::vector<float>& UIReloadTime() const;
    const std::vector<float>& Zoom() const;

    // Changes; each saves.
    void UnlockSkin(int id);
    void EquipSkin(int id);
    void TakeOffSkin();
    void UnlockWeapon();
    void UnlockWeaponSuccess();
    void UpgradeWeapon();
    void UpdateWeaponSuccess();
    void TuPoWeaponSuccess();
    /// One grant gives one gun; an owned gun gives its making debris first. The count is not used.
    void GetReward(int num) override;
    void Save() const;
    /// Joins the saved record and the attribute, part and refit rows; run once after the table is read.
    void Load();
    void GetParts();
    void RefreshEquipRefit();

    // Columns.
    WeaponType weaponType = WeaponType::AssaultRifle;
    bool isBuy = false;
    int debrisID = 0;
    int requireDebrisNum = 0;
    /// A currency item id.
    int buyType = 0;
    int buyPrice = 0;
    int produceTime = 0;
    std::vector<int> parts;
    int chapterLimitedMin = 0;
    int chapterLimitedMax = 0;
    int starsMin = 0;
    int starsMax = 0;
    int starsUpDebrisID = 0;
    std::vector<int> starsUpDebrisCount;
    std::vector<int> starsUpPriceType;
    std::vector<int> starsUpPrice;
    std::vector<int> starsUpTime;
    int dailyVideoNum = 0;
    std::vector<int> upStarNeedNum;
    int clipBulletsID = 0;
    int precisionID = 0;
    int bulletDamageID = 0;
    int bulletsID = 0;
    int speedID = 0;
    int reloadTimeID = 0;
    int zoomID = 0;
    int shootDistanceID = 0;
    std::vector<int> skinIDArr;
    int defaultSkinID = 0;
    std::vector<int> spPropertyID;
    std::vector<int> fightPower;
    /// Per refit position p at p - 1: -1 = no slot, else the star level at which it opens.
    std::vector<int> refitPosLimited;

    // Joined at load.
    WeaponSingleAttribute* precision = nullptr;
    WeaponSingleAttribute* bulletDamage = nullptr;
    WeaponSingleAttribute* bullets = nullptr;
    WeaponSingleAttribute* speed = nullptr;
    WeaponSingleAttribute* reloadTime = nullptr;
    WeaponSingleAttribute* zoom = nullptr;
    WeaponSingleAttribute* shootDistance = nullptr;
    WeaponSingleAttribute* clipBullets = nullptr;
    std::vector<WeaponSingleAttribute*> spPropertyDatas;
    std::vector<WeaponPartData*> partsData;
    std::vector<WeaponRefitData*> refitDatas;
    WeaponSaveData saveData;

private:
    const WeaponSingleAttribute* BaseRow(WeaponPropertyType type) const;
    int PartLevelAt(const WeaponPartData& part, int index) const;
};

}  // namespace mortwake
