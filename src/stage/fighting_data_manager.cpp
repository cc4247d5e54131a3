/*
 * Carries one battle from setup to payout. StageInit() points at the stage, copies its earlier
 * target marks, clears the counters and works out the reward. During play the shot, kill, hurt and
 * frame calls update the statistics and push values to StageTargetSystem, while SetDropItem()
 * books pick-ups. SettleGame() then pays and records the result, relying on the reward and marks
 * that StageInit() prepared. The stage is shared: enemy levels, target marks and clear state
 * belong to the caller's StageData, not to a copy.
 */
#include "stage/fighting_data_manager.h"

#include <algorithm>
#include <cmath>

#include "battle/constant.h"
#include "battle/drop_type.h"
#include "battle/game_scene.h"
#include "battle/player.h"
#include "battle/weapon_use_state.h"
#include "data/data_change.h"
#include "data/data_manager.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/items/item_base_data.h"
#include "data/items/item_base_data_manage.h"
#include "data/player/player_data.h"
#include "data/player/player_data_system.h"
#include "data/player/record_count_manager.h"
#include "data/stages/enemy_data_system.h"
#include "data/stages/stage_data_system.h"
#include "data/stages/stage_target_data.h"
#include "data/stages/stage_target_system.h"
#include "data/task/achievement_data.h"
#include "data/task/achievement_data_system.h"
#include "data/task/daily_task_data.h"
#include "data/task/daily_task_data_system.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_data_system.h"
#include "engine/core/describe.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "menu/modes/daily_challenge.h"
#include "menu/modes/sniper_activity.h"
#include "menu/modes/unlimited_hunting.h"
#include "sdk/manager/sdk_manager.h"

namespace mortwake {

DESCRIBE_ENUM(FightType, Normal, PVP);
DESCRIBE(StageGameData, void, FIELDS(shootNum, HurtNum, killEnemyNum, headShootNum, multiKillNum, gameTime));
DESCRIBE(FightingDataManager, Component, FIELDS(isTest));

namespace {

constexpr int kAnyFilter = -1;
constexpr float kCoinsPerStage = 0.3f;  ///< Coins of a pick-up grow by this for each stage.
constexpr int kCoinsBase = 3;
constexpr int kDnaPerPickUp = 5;
constexpr std::array<int, 16> kDropItems = {11003, 11005, 11020, 11019, 0,     0,     28001, 28002,
                                            28003, 28004, 28005, 28006, 28007, 28008, 28009, 28010};

bool WaveMode(StagePlayType type) {
    return type == StagePlayType::InfinitiSniper || type == StagePlayType::UNLIMITED_HUNTING;
}

void SetTarget(StageTargetType type, float value, WeaponType weapon = WeaponType::None, int category = kAnyFilter) {
    StageTargetSystem::SetValue(type, value, static_cast<int>(weapon), category);
}

/// The data hub when the game has made it. A battle never makes it: a stage played without the menu (as the
/// battle's tests do) has no side mode running.
DataManager* Hub() {
    World* world = World::TryCurrent();
    return world ? world->FindComponent<DataManager>() : nullptr;
}

/// The sniper ladder's model, or nullptr without the data hub.
SniperActivity* SniperLadder() {
    DataManager* hub = Hub();
    return hub ? &hub->sniperActivity() : nullptr;
}

/// The player's furthest story stage, the base of the side modes' enemy levels.
const StageData* PassedStage() {
    return StageDataSystem::GetData(PlayerDataSystem::Player().passStageID);
}

}  // namespace

StageData FightingDataManager::BlankStage() {
    StageData blank;
    // HasStage() tests this id, so settling a reward or asking PlayingStage() before any
    // StageInit() finds no battle.
    blank.id = -1;
    return blank;
}

StageData* FightingDataManager::PlayingStage() {
    if (!World::TryCurrent()) return nullptr;
    FightingDataManager* battle = Instance();
    return battle && battle->HasStage() ? battle->curStageData : nullptr;
}

void FightingDataManager::OnWake() {
    GetWorld().KeepAcrossLoads(Owner());
    gameBackToMain_ = false;
    gameSuccess_ = false;
}

void FightingDataManager::StageInit(StageData& data) {
    // Only the address is kept: the caller's StageData has to outlive the battle, and later writes
    // land in it.
    curStageData = &data;
    if (DataManager* hub = Hub()) hub->dailyChallenge().OnBattleStart(data.id);
    // Copied before play, because SettleTargetStar() marks targets in the save data itself; the
    // diamonds are judged by this copy, so they come out the same before and after the marking.
    historyTargetPass = data.saveData.targetIDIsPass;
    GameCacheData = StageGameData{};
    dropItemList.clear();
    reliveCount = 0;
    fightType = FightType::Normal;
    if (WaveMode(data.stagePlayType)) {
        // The wave modes have no stage targets: a list left from the last stage would be judged and paid.
        StageTargetSystem::ClearCurMissionTargets();
        SetWavesEnemyLevel(0);
    } else {
        StageTargetSystem::GameStartInit(data);
    }
    RewardInit();
}

bool FightingDataManager::InitData() {
    StageInit(*curStageData);
    return false;
}

void FightingDataManager::RewardInit() {
    coinNum = diamondNum = dnaNum = dropCoinNum = dropDNANum = 0;
    // The choice is made at setup, so a change of the clear state during settling does not alter
    // this run's reward.
    const bool firstClear = curStageData->saveData.clearState == StageState::Unclear;
    const std::vector<int>& types = firstClear ? curStageData->rewardType : curStageData->repeatRewardType;
    const std::vector<int>& counts = firstClear ? curStageData->rewardNum : curStageData->repeatRewardNum;
    // Stops at the shorter list: types {11003, 11005} with counts {200} give 200 coins and no DNA.
    // An id listed twice keeps its last count.
    for (std::size_t i = 0; i < types.size() && i < counts.size(); ++i) {
        switch (types[i]) {
            case kCoinId: coinNum = counts[i]; break;
            case kDiamondId: diamondNum = counts[i]; break;
            case kDnaId: dnaNum = counts[i]; break;
            default: break;
        }
    }
}

void FightingDataManager::SetWavesEnemyLevel(int index) {
    // Stored before the range checks, so a wave past the end of the tables still counts when the
    // run is settled, while the enemy level stays as it was.
    enemyWaves_ = index;
    const StageData* passed = PassedStage();
    // Each wave starts from the passed stage's level, not from the last wave's: a base of 8 and an
    // entry of 3 give 11, however many waves came before.
    const int base = passed ? passed->enemyLevel : 0;
    int level = curStageData->enemyLevel;
    switch (curStageData->stagePlayType) {
        case StagePlayType::InfinitiSniper:
            if (index < 0 || index >= static_cast<int>(Constant::INFINITI_SNIPER_LEVEL.size())) return;
            level = base + (SniperLadder() ? SniperLadder()->GetWavesEnemyLevel(index)
                                           : Constant::INFINITI_SNIPER_LEVEL.at(static_cast<size_t>(index)));
            break;
        case StagePlayType::UNLIMITED_HUNTING:
            if (DataManager* hub = DataManager::Instance()) hub->unlimitedHunting().SetWaveSuccess(index);
            if (index < 0 || index >= UnlimitedHunting::kWaves) return;
            level = base + UnlimitedHunting::EnemyLevel.at(index);
            break;
        default: return;
    }
    // The result is written into the stage, where GetCurStageEnemyLevel() reads it, and is held
    // between 0 and the highest level the enemy data has.
    curStageData->enemyLevel = std::clamp(level, 0, EnemyDataSystem::EnemyMaxLevel());
}

int FightingDataManager::GetCurStageEnemyLevel() const {
    const StagePlayType type = curStageData->stagePlayType;
    if (type == StagePlayType::Random || type == StagePlayType::LimitedGun) {
        const StageData* passed = PassedStage();
        // Two levels below the passed stage, but never negative: 10 gives 8, and 1 or no passed
        // stage gives 0.
        return std::max(0, (passed ? passed->enemyLevel : 0) - 2);
    }
    return curStageData->enemyLevel;
}

std::string FightingDataManager::GetForceWeapon(WeaponType& weaponType) const {
    weaponType = WeaponType::None;
    // The ladder's choice wins over limiteGunType, even when it is empty.
    if (curStageData->stagePlayType == StagePlayType::InfinitiSniper) {
        std::string trial = SniperLadder() ? SniperLadder()->TryWeaponName() : std::string();
        // The rifle chosen on the ladder's pop-up, owned or tried, goes where a forced sniper rifle goes.
        if (!trial.empty()) weaponType = WeaponType::Sniper;
        return trial;
    }
    if (curStageData->limiteGunType == WeaponType::Sniper) {
        weaponType = WeaponType::Sniper;
        const ItemBaseData* sniper = PlayerDataSystem::Player().GetSniperGun();
        return sniper ? sniper->name : std::string();
    }
    return {};
}

WeaponUseState FightingDataManager::CheckGunAvailable(const std::string& gunName) const {
    if (isTest || !GameScene::Self()) return WeaponUseState::Available;
    // A gun the weapon table does not know (a trial or a scene's own gun) has no chapter limit.
    const WeaponBaseData* gun = WeaponDataSystem::GetData(gunName);
    const StageData& stage = *curStageData;
    if (stage.stageType == StageType::Special) {
        switch (stage.stagePlayType) {
            // Here the gun must be in the weapon table and match the player's fristWeaponID; a gun
            // the table lacks is refused.
            case StagePlayType::LimitedGun:
                return gun && PlayerDataSystem::Player().fristWeaponID == gun->itemID ? WeaponUseState::Available
                                                                                      : WeaponUseState::FirstGunLimited;
            case StagePlayType::Random:
            case StagePlayType::UNLIMITED_HUNTING: return WeaponUseState::Available;
            case StagePlayType::InfinitiSniper: return WeaponUseState::NOT_EXSIT;
            default: break;
        }
    } else if (stage.saveData.clearState != StageState::Unclear) {
        return WeaponUseState::Available;
    }
    // Tlevel counts from one lower than chapterLimitedMin: a Tlevel of 2 against a minimum of 4
    // gives 3 < 4 and blocks the gun, while a Tlevel of 3 allows it.
    return gun && stage.Tlevel + 1 < gun->chapterLimitedMin ? WeaponUseState::TLevel : WeaponUseState::Available;
}

std::vector<int> FightingDataManager::GetRandomDrop(StagePropTargetType type, int id) const {
    std::vector<int> ids;
    std::vector<int> counts;
    curStageData->GetStageDropData(static_cast<int>(type), ids, counts, id);
    std::vector<int> drops;
    // Writes each id out as often as its count: ids {11003, 28001} with counts {2, 1} become
    // {11003, 11003, 28001}.
    for (std::size_t i = 0; i < ids.size() && i < counts.size(); ++i) drops.insert(drops.end(), counts[i], ids[i]);
    return drops;
}

DropType FightingDataManager::ItemIDToDropType(int itemID) {
    switch (itemID) {
        case kCoinId: return DropType::GOLD;
        case kDnaId: return DropType::DNA;
        case kBulletsId: return DropType::BULLET;
        case kBloodPackId: return DropType::BLOOD;
        default: break;
    }
    // The prop ids and their enum values have to run in the same order, so 28003 is two past
    // ANTITANK_GRENADE; a new prop must keep both in step with kDropItems.
    if (itemID >= kFirstPropId && itemID <= kLastPropId)
        return static_cast<DropType>(static_cast<int>(DropType::ANTITANK_GRENADE) + itemID - kFirstPropId);
    const ItemBaseData* item = ItemBaseDataManage::GetData(itemID);
    if (!item) return DropType::NONE;
    return item->quality < QualityType::Purple ? DropType::NORMAL_BAG : DropType::SPECIAL_BAG;
}

int FightingDataManager::DropTypeToItemID(DropType dropType) {
    // Enum value 1 sits at index 0, so 1 gives 11003 and 7 gives 28001; a value outside the table,
    // like a gap in it, gives 0.
    const int index = static_cast<int>(dropType) - 1;
    return index >= 0 && index < static_cast<int>(kDropItems.size()) ? kDropItems.at(index) : 0;
}

int FightingDataManager::ParseDropItemCount(int id, int count) const {
    // The player's drop bonuses grow the amount; without a player in the battle there are none.
    GameScene* scene = GameScene::Self();
    Player* player = scene ? scene->player.TryGet() : nullptr;
    auto withBonus = [player](DropType type, int amount) { return player ? player->AddDrop(type, amount) : amount; };
    if (id == kDnaId) return count * withBonus(DropType::DNA, kDnaPerPickUp);
    if (id == kCoinId) {
        const int stage = curStageData->IsStory() ? curStageData->id : PlayerDataSystem::Player().passStageID;
        // The product is cut to a whole number: stage 12 gives 3.6, so 3 + 3 = 6 coins before the
        // bonus.
        const int coins = static_cast<int>(static_cast<float>(stage) * kCoinsPerStage) + kCoinsBase;
        return count * withBonus(DropType::GOLD, coins);
    }
    return count;
}

int FightingDataManager::SetDropItem(int id) {
    const int amount = ParseDropItemCount(id, 1);
    // Coins and DNA go to separate totals, which SettleStageReward() pays; other ids go to the
    // list for SettleDrops(), one entry for an id, so picking up 28001 twice leaves a count of 2.
    if (id == kDnaId) {
        dropDNANum += amount;
    } else if (id == kCoinId) {
        dropCoinNum += amount;
    } else {
        auto held =
            std::find_if(dropItemList.begin(), dropItemList.end(), [id](const auto& e) { return e.first == id; });
        if (held != dropItemList.end())
            held->second += amount;
        else
            dropItemList.emplace_back(id, amount);
    }
    return amount;
}

void FightingDataManager::OnShoot(bool isShoot, WeaponType) {
    GameCacheData.shootNum += 1;
    // isShoot marks a hit, and the rate is taken after both counters move: 3 hits in 4 shots send
    // 0.75.
    if (isShoot) GameCacheData.HurtNum += 1;
    SetTarget(StageTargetType::HitPercent, GameCacheData.HitPre());
}

void FightingDataManager::OnEnemyDead(bool isHeadShoot, WeaponType weaponType, EnemyCategory enemyType) {
    const int category = static_cast<int>(enemyType);
    // Each kill restarts the chain's time window, so kills at 0, 1.5 and 3 seconds form one chain
    // of three.
    multiKillTempTime_ = 0;
    GameCacheData.killEnemyNum += 1;
    if (isHeadShoot) {
        GameCacheData.headShootNum += 1;
        SetTarget(StageTargetType::HeadShotNum, 1, weaponType, category);
    }
    GameCacheData.multiKillNum += 1;
    // From the second kill of a chain on, each adds 1 to DoubleKill, so a chain of three adds 2,
    // while the record gets the chain's length.
    if (GameCacheData.multiKillNum > 1) {
        SetTarget(StageTargetType::DoubleKill, 1, weaponType, category);
        RecordCountManager::MultiKill(GameCacheData.multiKillNum);
    }
    SetTarget(StageTargetType::KillNum, 1, weaponType, category);
    SetTarget(StageTargetType::HeadShootPercent, GameCacheData.HeadShotPre());
}

void FightingDataManager::PlayerOnHurt(float hp, float maxHp) {
    SetTarget(StageTargetType::Blood, hp / maxHp);
}

void FightingDataManager::OnFrame() {
    GameScene* scene = GameScene::Self();
    // Outside Playing, or during Animation, both the chain window and the play time stand still.
    if (!scene || scene->GameState() != GamePlayingState::Playing || scene->GetGameMode() == GameMode::Animation)
        return;
    if (multiKillTempTime_ < kMultiKillSeconds) {
        multiKillTempTime_ += Time::Delta();
    } else {
        multiKillTempTime_ = 0;
        GameCacheData.multiKillNum = 0;
    }
    GameCacheData.gameTime += Time::Delta();
    SetTarget(StageTargetType::LimtedTime, GameCacheData.gameTime);
}

bool FightingDataManager::TargetCounts(std::size_t i) const {
    const auto& targets = StageTargetSystem::GetCurMissionTargets();
    return i < targets.size() && targets[i] && targets[i]->Check();
}

int FightingDataManager::ReturnTargetAddDiamond() const {
    const auto& targets = StageTargetSystem::GetCurMissionTargets();
    const std::vector<int>& rewards = curStageData->targetRewardNum;
    int diamonds = 0;
    // A running list longer than the stage's arrays pays only for the entries the arrays have.
    for (std::size_t i = 0; i < targets.size() && i < rewards.size() && i < historyTargetPass.size(); ++i) {
        // Pays a target only if it was not marked before this run: rewards {10, 20, 30}, earlier
        // marks {1, 0, 0} and the first two met now give 20.
        if (TargetCounts(i) && historyTargetPass[i] == 0) diamonds += rewards[i];
    }
    return diamonds;
}

std::array<int, 3> FightingDataManager::GetRewardSettleReslut() const {
    const int diamonds = ReturnTargetAddDiamond();
    switch (curStageData->stagePlayType) {
        case StagePlayType::InfinitiSniper: return {0, 0, 0};
        case StagePlayType::UNLIMITED_HUNTING: {
            // The wave's share is applied to coins and DNA and cut to whole numbers, so 105 coins
            // at a share of 0.5 give 52.
            const float share = UnlimitedHunting::GetWaveRewardAddPre(enemyWaves_);
            return {static_cast<int>(static_cast<float>(coinNum) * share),
                    static_cast<int>(static_cast<float>(dnaNum) * share), 0};
        }
        default: return {coinNum, dnaNum, diamonds};
    }
}

void FightingDataManager::SettleStageReward(bool isGetDiamond) {
    if (!HasStage()) return;
    const std::array<int, 3> reward = GetRewardSettleReslut();
    ConsumeDataSystem::AddData(ConsumeType::Coin, reward[0] + dropCoinNum);
    ConsumeDataSystem::AddData(ConsumeType::DNA, reward[1] + dropDNANum);
    if (isGetDiamond) ConsumeDataSystem::AddData(ConsumeType::Diamond, reward[2]);
}

// Leaves out dropCoinNum and dropDNANum; only the stage reward is paid.
void FightingDataManager::SettleNoDropReward() {
    if (!HasStage()) return;
    const std::array<int, 3> reward = GetRewardSettleReslut();
    ConsumeDataSystem::AddData(ConsumeType::Coin, reward[0]);
    ConsumeDataSystem::AddData(ConsumeType::DNA, reward[1]);
    ConsumeDataSystem::AddData(ConsumeType::Diamond, reward[2]);
}

std::vector<std::string> FightingDataManager::SettleDrops(bool isCollect) {
    std::vector<std::string> texts;
    for (const auto& [id, count] : dropItemList) {
        texts.push_back(DataChange::DataIntToString(id, count));
        // The list is not emptied, so a second collecting call would give the items again; pass
        // false to read the texts only.
        if (isCollect) ItemBaseDataManage::CollectData(id, count);
    }
    return texts;
}

void FightingDataManager::SettleTargetStar() {
    const auto& targets = StageTargetSystem::GetCurMissionTargets();
    std::vector<int>& passed = curStageData->saveData.targetIDIsPass;
    // Judges this run alone: a mark from an earlier run does not stand in for a target missed now.
    bool all = true;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (!TargetCounts(i)) {
            all = false;
            continue;
        }
        // Marks are only set here, not cleared, so a star won earlier survives a run that misses
        // it.
        if (i < passed.size()) passed[i] = 1;
    }
    if (all) DailyTaskDataSystem::SetValue(DailyTaskType::ThreeStarFinish, 1, WeaponType::None, kAnyFilter);
    curStageData->Save();
}

void FightingDataManager::SettleGame(bool isSuccess) {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->SendGameOverLog(isSuccess, reliveCount);
    if (DataManager* hub = Hub()) hub->dailyChallenge().OnLevelComplete(isSuccess, curStageData->id);
    if (DataManager* hub = DataManager::Instance()) hub->unlimitedHunting().SetSuccess(isSuccess);
    if (SniperActivity* ladder = SniperLadder()) ladder->SettleGame(isSuccess);
    gameSuccess_ = isSuccess;
    gameBackToMain_ = true;
    StageData& stage = *curStageData;
    if (!isSuccess) {
        // A lost wave run still pays once it has got past wave 0. The ladder's stage reward is
        // zero, so this pays only the picked-up coins and DNA.
        if (stage.stagePlayType == StagePlayType::InfinitiSniper && enemyWaves_ != 0) {
            SettleStageReward(true);
            stage.Pass();
        } else if (stage.stagePlayType == StagePlayType::UNLIMITED_HUNTING && enemyWaves_ != 0) {
            // The hunt pays the share for the wave reached and the picked-up items, but not the
            // picked-up coins and DNA.
            SettleNoDropReward();
            SettleDrops(true);
        }
        return;
    }
    SettleDrops(true);
    SettleStageReward(true);
    SettleTargetStar();
    DailyTaskDataSystem::SetValue(DailyTaskType::FinishStage, 1, WeaponType::None, kAnyFilter);
    // Special stages pass without touching the story's next stage, passStageID or the achievement.
    if (stage.stageType == StageType::Special) {
        stage.Pass();
        return;
    }
    // A replay stops here, so passStageID cannot slip back to an earlier stage.
    if (stage.saveData.clearState != StageState::Unclear) return;
    stage.Pass();
    if (StageData* next = StageDataSystem::GetData(stage.id + 1)) {
        next->UnlockThis();
        // The next stage is unlocked either way; passStageID also sets the side modes' enemy
        // levels, so those stop rising with it.
        if (next->chapterID <= kLastPaidChapter) {
            PlayerData& player = PlayerDataSystem::Player();
            player.passStageID = stage.id + 1;
            player.Save();
        }
    }
    AchievementDataSystem::SetValue(AchievementType::PassMainStage, 1, WeaponType::None, kAnyFilter);
}

}  // namespace mortwake
