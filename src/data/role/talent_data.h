#pragma once

#include <string>
#include <vector>

namespace mortwake {

enum class SkillType { ActiveSkill = 0, PassiveSkill = 1, DevelopSkills = 2 };

/// What a talent's value feeds: Develop_ members belong to developed skills, Talent_ to passive skills, Acitve_ to
/// active skills. No member has the value 8 or 9. (The empty kind is spelled Null: NULL is taken in C++.)
enum class TalentType {
    Null = 0,
    Develop_WalkSpeedAdd = 1,
    Develop_DropCoinNum = 2,
    Develop_DropDNANum = 3,
    Develop_DropRange = 4,
    Develop_RoleSkillTimeAdd = 5,
    Develop_RoleHPAdd = 6,
    Develop_CritRateAdd = 7,
    Develop_DropHPAdd = 10,
    Develop_EnergyRecovery = 11,
    Develop_UnDead = 12,
    Develop_BackRange = 13,
    Develop_BoomRange = 14,
    Develop_DropBullet = 15,
    Develop_UnDeadSpeedTime = 16,
    Develop_ReduceCD = 17,
    Develop_UnDeadHpRecover = 18,
    Develop_AssaultRifle = 19,
    Develop_SubMachineGun = 20,
    Develop_MachineGun = 21,
    Develop_ShotGun = 22,
    Develop_Sniper = 23,
    Develop_Crit = 24,
    Develop_DefenseNormal = 25,
    Develop_Boss = 26,
    Develop_ELITE = 27,
    Develop_NormalEnemy = 28,
    Talent_AssaultRifle = 100,
    Talent_SubMachineGun = 101,
    Talent_MachineGun = 102,
    Talent_ShotGun = 103,
    Talent_Sniper = 104,
    Talent_HeadShot = 105,
    Talent_SpeedUP = 106,
    Talent_HPPoint = 107,
    Acitve_UnlimitedBullet = 201,
    Acitve_SpeedUp = 202,
    Acitve_SearchBullet = 203,
    Acitve_CrazyShoot = 204,
};

/// The saved level of a talent, under "ROLE_DATA_KEYTALENT" + its id.
struct TalentSaveData {
    int level = 0;
};

/// One talent of a role's tree, raised with DNA; its value at its level feeds the role's fighting attributes.
class TalentData {
public:
    /// An active skill with a previous talent is always locked; another kind is locked until the previous
    /// talent reaches preSkillLv.
    bool CheckLock() const;
    /// tanlentValue[saved level].
    float CurValue() const;
    float MaxValue() const;
    /// CurValue and MaxValue as the pages show them: x 100 with "%" for a percentage, in the short number form.
    std::string CurValueString() const;
    std::string MaxValueString() const;
    /// The saved level is at the top of tanlentValue.
    bool CheckIsMax() const;
    /// One level up, counted for the achievement; the page checks the top.
    void UpdateTalent();
    void Load();
    void Save() const;

    int itemID = 0;
    std::string name;
    std::string describe;
    std::string icon;
    int roleID = 0;
    SkillType skillType = SkillType::ActiveSkill;
    TalentType talentType = TalentType::Null;
    int isPercent = 0;
    std::vector<float> tanlentValue;
    int preSkillID = 0;
    int preSkillLv = 0;
    int row = 0;
    int list = 0;
    /// Seconds an active skill lasts.
    float skillTime = 0;
    int unlockPrice = 0;
    TalentSaveData saveData;

private:
    std::string ValueText(float value) const;
};

/// One step of the DNA price ladder: the price of the next level once a cost group's levels sum to LevelID.
struct TalentCountData {
    int LevelID = 0;
    int ProduceCost = 0;
};

}  // namespace mortwake
