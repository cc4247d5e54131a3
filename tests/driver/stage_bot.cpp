#include "driver/stage_bot.h"

#include <map>

#include <algorithm>
#include <cmath>

#include "app/game_page.h"
#include "app/ui_manager.h"
#include "battle/base_camera_script.h"
#include "battle/game_scene.h"
#include "battle/player.h"
#include "battle/player_cannon.h"
#include "battle/player_state.h"
#include "battle/weapon_base.h"
#include "battle_ui/guide_manager.h"
#include "battle_ui/teach_object.h"
#include "data/data_manager.h"
#include "data/items/consume_data_system.h"
#include "data/items/energy_system.h"
#include "data/player/player_data.h"
#include "data/player/player_data_system.h"
#include "data/stages/stage_data.h"
#include "data/stages/stage_data_system.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_data_system.h"
#include "desktop/local_publisher.h"
#include "desktop/widgets.h"
#include "driver/driver.h"
#include "enemies/base_enemy.h"
#include "enemies/boss_enemy.h"
#include "enemies/enemy_big_saw.h"
#include "enemies/enemy_big_saw_hard.h"
#include "enemies/enemy_collider.h"
#include "enemies/enemy_fire_man.h"
#include "enemies/enemy_huge.h"
#include "enemies/enemy_twins.h"
#include "enemies/huge_enemy_special_collider.h"
#include "enemies/oil_drum.h"
#include "enemies/oil_drum_player_trigger.h"
#include "enemies/spawn/enemy_spawn_base.h"
#include "engine/core/enum_info.h"
#include "engine/core/fault.h"
#include "engine/core/types.h"
#include "engine/nav/navigation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/application.h"
#include "engine/scene/resources.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/placement.h"
#include "menu/map/boss_challenge_sp_child.h"
#include "menu/map/infinite_snipe_child.h"
#include "menu/map/reward_sp_stage_child.h"
#include "menu/map/sp_entrance_child.h"
#include "menu/map/stage_child.h"
#include "menu/map/stage_info.h"
#include "menu/map/unlimited_hunting_sp_child.h"
#include "menu/modes/daily_challenge.h"
#include "menu/modes/daily_challenge_pop.h"
#include "menu/modes/sniper_activity.h"
#include "menu/modes/sniper_activity_pop.h"
#include "stage/armor_box.h"
#include "stage/box_lock_rotate_pre.h"
#include "stage/box_lock_scenes.h"
#include "stage/chest_prop.h"
#include "stage/color_unlock_flag_img.h"
#include "stage/color_unlock_line.h"
#include "stage/door_color_lock_pop.h"
#include "stage/fighting_data_manager.h"
#include "stage/key_lock_core_buttom.h"
#include "stage/key_lock_scenes.h"
#include "stage/open_box_lock_pop.h"
#include "stage/process.h"
#include "stage/task.h"
#include "stage/task_trigger.h"
#include "stage/trigger_evnt_rceiver.h"

namespace mortwake {

namespace {

// The pages and widgets the bot finds by name, as a player finds them by eye.
constexpr const char* kBattlePage = "FightingPage";
constexpr const char* kCommandButton = "CommandButton";
constexpr const char* kClimbButton = "ClimbButton";
/// Metres above the player's feet from which a marked target counts as up a ledge, to be climbed to.
constexpr float kClimbRise = 0.5f;
constexpr const char* kKeyLockPage = "KeyLockPop";
constexpr const char* kColorLockPage = "DoorColorLockPop";
constexpr const char* kBoxLockPage = "OpenBoxLockPop";
constexpr const char* kBoxLockStop = "Stop";
constexpr float kStopLeadFrames = 2;      ///< Frames from deciding to stop a wheel to the button hearing the tap.
constexpr float kChestDetourMetres = 30;  ///< A locked chest this near is worth the walk.
constexpr int kPuzzleFinger = 23;         ///< A finger of its own, apart from the battle's.
constexpr float kWireSteps = 12;          ///< Frames a wire's end takes from socket to socket.
constexpr const char* kFireButton = "FireButton";
constexpr const char* kScopeFireButton = "ScopeFire";
constexpr double kScopeTapSeconds = 1;    ///< Real seconds between the scope's taps.
constexpr float kCannonAimedDegrees = 3;  ///< The cannon's barrels this close to the target: fire.
constexpr const char* kRelivePage = "RelivePage";
constexpr const char* kSettlePage = "SettlePage";
constexpr const char* kMainPage = "MainPage";
constexpr const char* kSettleButtons[] = {"Continue", "Close"};
constexpr const char* kCampaignButton = "Campaign";
constexpr const char* kMapPage = "MapPage";
constexpr const char* kEnergyPop = "EnergyPop";
constexpr int kEnergyPopFrames = 90;  ///< Frames it gives the refill pop-up to open, and the video to play out.
constexpr const char* kWeaponPage = "WeaponPage";
constexpr const char* kStartButton = "Start";
constexpr double kTapSeconds = 20;  ///< Of the run, for a page's button to show.

/// The wave index an endless run must have begun to count as played: the first one whose start pays alloy.
constexpr int kEndlessWavesPlayed = 4;
/// The wave index at which a stage run leaves an endless battle through the pause pop-up, as a player who has
/// played it enough does: the waves go on far longer than a run may take while the player still stands.
constexpr int kEndlessWavesLeft = kEndlessWavesPlayed + 1;
constexpr const char* kPausePop = "PausePop";
constexpr double kReachSeconds = 60;   ///< Of the run, from the menu (or the start) into a battle.
constexpr double kSettleSeconds = 60;  ///< Of the run, from the battle's end back to the menu.
constexpr float kMaxDragPixels = 60;
constexpr float kBossMetres = 9;         ///< Kept between the player and a boss.
constexpr float kFlameMetres = 6;        ///< Kept between the player and a flame-thrower, past its jet.
constexpr float kGiantMetres = 18;       ///< How near it stays to the giant, for the shot at its core.
constexpr float kRootedMetres = 22;      ///< How near it walks to a big saw: short of the slabs it brings down.
constexpr float kAimedDegrees = 2.5f;    ///< Close enough to fire without the probe's say.
constexpr float kFinestDegrees = 0.4f;   ///< An aim this close is not worth a pixel's drag.
constexpr float kCloseMetres = 3;        ///< Nearer than this, it backs off.
constexpr float kApproachShare = 0.75f;  ///< Of the gun's range, beyond which it walks closer.
constexpr float kWalk = 0.8f;            ///< Joystick push, ring radii.
constexpr Vec3 kChestHeight{0, 1.2f, 0};
constexpr float kArrivedMetres = 1.5f;
constexpr float kWalkOnDegrees = 20;        ///< Walks only once it faces its goal this closely.
constexpr float kDragShare = 0.8f;          ///< Of the drag that would close the aim's error at once.
constexpr const char* kGiantCore = "Core";  ///< The giant's core, in its chest.

template <typename E>
std::string NameOf(E value) {
    const EnumInfo* info = Types::EnumOf<E>();
    const std::string* name = info ? info->NameOf(static_cast<int64_t>(value)) : nullptr;
    return name ? *name : std::to_string(static_cast<int64_t>(value));
}

}  // namespace

Json StageResult::Line() const {
    Json line = Json::MakeObject();
    line.Set("stage", stage);
    line.Set("won", won);
    line.Set("gameSeconds", std::round(gameSeconds * 10) / 10);
    line.Set("kills", kills);
    line.Set("lowestHealth", std::round(lowestHealth * 100) / 100);
    if (waves > 0) line.Set("waves", waves);
    line.Set("faults", faults);
    if (!problem.empty()) line.Set("problem", problem);
    return line;
}

bool StallWatch::Stalled(const std::string& picture, double now) {
    if (since_ < 0 || picture != last_) {
        last_ = picture;
        since_ = now;
        return false;
    }
    return now - since_ >= seconds_;
}

StageBot::StageBot(Driver& driver, Options options)
    : driver_(driver), options_(options), fingers_(driver), stall_(options.stallSeconds) {
    ForgetView();
}

std::vector<int> StageBot::PlayableStages() {
    // The road from a fresh save: the story stages in order, up to the first one that has no level or scene yet
    // (a stage past it could not be reached by winning those before it). Later ones are played by their ids.
    std::vector<int> ids;
    for (StageData* stage : StageDataSystem::GetStoryData()) {
        bool level = Resources::Locate("SceneData/Level/" + std::to_string(stage->levelID), {".level"}).has_value();
        bool scene = Resources::Locate("Scenes/" + stage->scenesStr, {".json"}).has_value();
        if (!level || !scene) break;
        ids.push_back(stage->id);
    }
    return ids;
}

std::vector<int> StageBot::SideModeStages() {
    // They open in chapter 2, which the story run reaches once the first chapter is won.
    constexpr int kLadderStage = 106;
    constexpr int kDailyStage = 111;
    std::vector<int> ids;
    for (int id : {kLadderStage, kDailyStage}) {
        const StageData* stage = StageDataSystem::GetData(id);
        if (stage && Resources::Locate("SceneData/Level/" + std::to_string(stage->levelID), {".level"}))
            ids.push_back(id);
    }
    return ids;
}

Json StageBot::Summary(const std::vector<StageResult>& results) {
    int won = static_cast<int>(std::count_if(results.begin(), results.end(), [](auto& r) { return r.won; }));
    Json summary = Json::MakeObject();
    summary.Set("ok", won == static_cast<int>(results.size()) && !results.empty());
    summary.Set("won", won);
    summary.Set("played", static_cast<int>(results.size()));
    return summary;
}

StageResult StageBot::Play(int stageId) {
    StageResult result;
    result.stage = stageId_ = stageId;
    const int faultsBefore = fault::Count();
    refused_ = false;
    if (Reach(stageId, result.problem)) {
        leaveEndless_ = true;
        PlayBattle(result);
        leaveEndless_ = false;
        if (result.problem.empty()) Settle(result);
    }
    fingers_.Lift();
    result.refused = refused_;
    result.faults = fault::Count() - faultsBefore;
    if (result.faults > 0 && result.problem.empty()) result.problem = "faults while playing (the log says which)";
    if (!result.problem.empty()) result.won = false;
    return result;
}

namespace {

/// Whether `point` lies within `margin` metres (along the ground) of a boss's arrival volume: the gate the twins
/// must not be let through, which a player sees at the street's end and is told of.
bool NearArrivalVolume(World& world, const Vec3& point, float margin) {
    for (TriggerEvntRceiver* volume : world.FindComponents<TriggerEvntRceiver>()) {
        const SceneObject& body = volume->Owner();
        const auto* box = body.GetComponent<BoxCollider>();
        if (!box || !body.ActiveInHierarchy() || !body.Name().starts_with("Volume_BossArrive")) continue;
        const Vec3 local = body.InverseTransformPoint(point) - box->center;
        const Vec3 scale = body.LossyScale();
        const auto within = [&](float offset, float size, float stretch) {
            return std::abs(offset) <= size / 2 + margin / std::max(std::abs(stretch), 1e-3f);
        };
        if (within(local.x, box->size.x, scale.x) && within(local.z, box->size.z, scale.z)) return true;
    }
    return false;
}

/// Whether the battle is an endless one (unlimited hunting, the sniper ladder), whose waves never run out.
bool InEndlessBattle() {
    FightingDataManager* battle = FightingDataManager::Instance();
    const StageData* stage = battle ? battle->curStageData : nullptr;
    return stage && (stage->stagePlayType == StagePlayType::UNLIMITED_HUNTING ||
                     stage->stagePlayType == StagePlayType::InfinitiSniper);
}

}  // namespace

bool StageBot::LeaveEndless(GameScene& scene, std::string& problem) {
    FightingDataManager* battle = FightingDataManager::Instance();
    if (!InEndlessBattle() || battle->EnemyWaves() < kEndlessWavesLeft ||
        scene.PlayingState() != GamePlayingState::Playing)
        return false;
    SceneObject* pause = WidgetOn(kBattlePage, "PauseButton");
    if (!pause) return false;
    fingers_.Lift();
    Frame();
    std::string error;
    if (!driver_.Tap(*pause, &error)) return false;
    // The battle ends through its game-over page; a pop-up that never let go leaves the reason in `problem`.
    TapPathWhenShown(kPausePop, "Panel/Buttons/Exit", kTapSeconds, problem);
    return true;
}

StageResult StageBot::PlayStarted() {
    StageResult result;
    const int faultsBefore = fault::Count();
    if (WaitForBattle(result.problem)) {
        FightingDataManager* battle = FightingDataManager::Instance();
        if (battle && battle->curStageData) result.stage = stageId_ = battle->curStageData->id;
        PlayBattle(result);
        fingers_.Lift();
        const double until = Time::RealNow() + kSettleSeconds;
        while (result.problem.empty() && !ShownPage(kSettlePage) && !ShownPage(kRelivePage)) {
            if (Time::RealNow() > until) result.problem = "neither the settlement nor the revive page showed";
            Frame();
        }
        result.won = ShownPage(kSettlePage) && battle && battle->gameSuccess();
    }
    fingers_.Lift();
    result.faults = fault::Count() - faultsBefore;
    if (result.faults > 0 && result.problem.empty()) result.problem = "faults while playing (the log says which)";
    return result;
}

void StageBot::SkipAdvert() {
    // The stand-in advert covers every page until its skip button is pressed, once its delay is over.
    SceneObject* card = driver_.GetWorld().Find(LocalAdvertCard::kObjectName);
    SceneObject* skip = card ? card->Find("Skip") : nullptr;
    std::string error;
    if (skip && skip->ActiveInHierarchy()) driver_.Tap(*skip, &error);
}

void StageBot::Frame() {
    SkipAdvert();
    // A tutorial step holds the battle under its veil; a player taps what its arrow points at.
    if (GuideManager* guide = GuideManager::Self(); guide && guide->IsMaskShown()) {
        const TeachObject* lesson = guide->CurTeachObject();
        Placement* target = lesson ? lesson->targetRecttransform.TryGet() : nullptr;
        std::string error;
        if (target && driver_.Tap(target->Owner(), &error)) return;
    }
    if (options_.shotSeconds > 0 && Time::RealNow() >= nextShot_) {
        nextShot_ = Time::RealNow() + options_.shotSeconds;
        std::string error;
        driver_.Shot("stage" + std::to_string(stageId_) + "_" + std::to_string(shotsTaken_++), &error);
        return;
    }
    driver_.Step();
}

SceneObject* StageBot::ShownPage(const std::string& name) const {
    for (GamePage* page : driver_.GetWorld().FindComponents<GamePage>()) {
        if (page->Owner().Name() == name) return &page->Owner();
    }
    return nullptr;
}

SceneObject* StageBot::WidgetOn(const std::string& page, const std::string& widget) const {
    SceneObject* shown = ShownPage(page);
    SceneObject* found = shown ? shown->FindDeep(widget) : nullptr;
    return found && found->ActiveInHierarchy() ? found : nullptr;
}

bool StageBot::TapWhenShown(const std::string& page, const std::string& widget, double seconds, std::string& problem) {
    const double until = Time::RealNow() + seconds;
    std::string error = "it never showed";
    while (Time::RealNow() < until) {
        if (SceneObject* found = WidgetOn(page, widget)) {
            if (driver_.Tap(*found, &error)) return true;
        }
        Frame();
    }
    problem = "cannot tap " + page + "/" + widget + ": " + error;
    return false;
}

void StageBot::DismissPushedPopups() {
    // What the main page pushes on a visit (an award, an offer after a lost run, the rating question) covers its
    // buttons; a player closes each with the back button once it has come up.
    constexpr int kMostPushes = 8;
    for (int i = 0; i < kMostPushes; ++i) {
        for (int frame = 0; frame < kEnergyPopFrames / 3; ++frame) Frame();
        UIManager* pages = UIManager::Instance();
        GamePage* head = pages ? pages->WindowHead() : nullptr;
        // An award is a system pop-up, outside the window queue.
        static constexpr const char* kSystemPushes[] = {"AwardPop"};
        bool covered = head && head->IsShown();
        for (const char* name : kSystemPushes) covered = covered || ShownPage(name);
        if (!covered) return;
        // A key reaches the game in the frame after it is given.
        driver_.Key(Key::Escape, true);
        Frame();
        Frame();
        driver_.Key(Key::Escape, false);
        Frame();
        Frame();
    }
}

bool StageBot::Reach(int stageId, std::string& problem) {
    // The first story stage of a fresh save needs no taps: the game goes there by itself after its intro.
    const double until = Time::RealNow() + kReachSeconds;
    while (Time::RealNow() < until) {
        if (GameScene::Self()) {
            if (!WaitForBattle(problem)) return false;
            StageData* playing = FightingDataManager::PlayingStage();
            if (playing && playing->id == stageId) return true;
            problem = fmt::format("the game went into stage {} instead", playing ? playing->id : -1);
            return false;
        }
        if (ShownPage(kMainPage)) break;
        Frame();
    }
    if (!ShownPage(kMainPage)) {
        problem = "neither a battle nor the main page showed";
        return false;
    }
    DismissPushedPopups();
    // The sniper ladder plays its stage with the rifle chosen on its pop-up, whatever the stage table asks.
    StageData* wanted = StageDataSystem::GetData(stageId);
    const bool ladder = wanted && wanted->stagePlayType == StagePlayType::InfinitiSniper;
    if (!ladder && !CarriesWantedGun(stageId, problem)) return false;
    // The main page's campaign button opens the chapter map; the stage's button there opens its panel, whose
    // start leads into the battle. A side mode's stage is reached through its entrance on the map instead.
    DismissPushedPopups();  // again, since coming back from the weapon page is a new visit
    if (!TapWhenShown(kMainPage, kCampaignButton, kTapSeconds, problem)) return false;
    if (wanted && !wanted->IsStory()) {
        if (!EnterSideMode(*wanted, problem)) return false;
        if (!WaitForBattle(problem)) return false;
        StageData* playing = FightingDataManager::PlayingStage();
        if (playing && playing->id == stageId) return true;
        problem = fmt::format("the entrance went into stage {} instead", playing ? playing->id : -1);
        return false;
    }
    if (!TapStageButton(stageId, problem)) return false;
    if (StartRefused(stageId, problem)) return false;
    if (!TapWhenShown(kMapPage, kStartButton, kTapSeconds, problem)) return false;
    // A video pays one point, and a boss's stage costs two: the start may send the player back for another.
    constexpr int kMostRefills = 3;
    for (int refills = 0; refills < kMostRefills && RefillEnergy(); ++refills)
        if (!TapWhenShown(kMapPage, kStartButton, kTapSeconds, problem)) return false;
    if (!WaitForBattle(problem)) return false;
    StageData* playing = FightingDataManager::PlayingStage();
    if (playing && playing->id == stageId) return true;
    problem = fmt::format("the map's start went into stage {} instead", playing ? playing->id : -1);
    return false;
}

bool StageBot::IsDailyStage(int stageId) {
    DataManager* hub = DataManager::Instance();
    for (WeaponType type : {WeaponType::None, WeaponType::AssaultRifle, WeaponType::SubMachineGun,
                            WeaponType::MachineGun, WeaponType::ShotGun, WeaponType::Sniper})
        if (const DailyChallengeData* row = hub->dailyChallenge().RowOf(type))
            if (std::ranges::find(row->levels, stageId) != row->levels.end()) return true;
    return false;
}

bool StageBot::EnterSideMode(const StageData& stage, std::string& problem) {
    // Each mode's entrance stands over its anchor of the chapter on the map. The daily reward stage fills the
    // stage panel, whose start leads into it; the others open their pop-up, whose start does.
    auto start = [this, &problem](const char* page, const char* path) {
        if (!TapPathWhenShown(page, path, kTapSeconds, problem)) return false;
        if (RefillEnergy() && !TapPathWhenShown(page, path, kTapSeconds, problem)) return false;
        return true;
    };
    switch (stage.stagePlayType) {
        case StagePlayType::Reward:
            if (StageDataSystem::rewardStageID != stage.id) {
                problem =
                    fmt::format("stage {} is not today's reward stage ({})", stage.id, StageDataSystem::rewardStageID);
                return false;
            }
            if (!TapEntrance<RewardSpStageChild>(problem)) return false;
            return TapWhenShown(kMapPage, kStartButton, kTapSeconds, problem) &&
                   (!RefillEnergy() || TapWhenShown(kMapPage, kStartButton, kTapSeconds, problem));
        case StagePlayType::UNLIMITED_HUNTING:
            return TapEntrance<UnlimitedHuntingSpChild>(problem) && start("UnlimitedHuntingPop", "Panel/Start");
        case StagePlayType::BossChallenge:
            return TapEntrance<BossChallengeSpChild>(problem) && start("BossChallengePop", "Panel/Start");
        case StagePlayType::InfinitiSniper: return EnterSniperLadder(stage, problem);
        default:
            if (IsDailyStage(stage.id)) return EnterDailyChallenge(stage, problem);
            problem = fmt::format("the bot does not know the way into stage {} of play type {}", stage.id,
                                  NameOf(stage.stagePlayType));
            return false;
    }
}

template <typename Entrance>
bool StageBot::TapEntrance(std::string& problem) {
    const double until = Time::RealNow() + kTapSeconds;
    std::string error = "the map shows no such entrance";
    // The modes' entrances stand in the chapter the player has reached; another chapter may be on the map.
    const std::string chapterPoint = "P" + std::to_string(StageDataSystem::GetPassChapter());
    while (Time::RealNow() < until) {
        bool tapped = false;
        bool shown = false;
        for (Entrance* entrance : driver_.GetWorld().FindComponents<Entrance>()) {
            if (tapped || !entrance->Owner().ActiveInHierarchy()) continue;
            shown = true;
            tapped = driver_.Tap(entrance->Owner(), &error);
        }
        if (tapped) return true;
        for (const std::string hidden : {"off the screen, at ", "cannot be pressed at "}) {
            const size_t at = error.find(hidden);
            if (at == std::string::npos) continue;
            DragMapTowards(std::stof(error.substr(at + hidden.size())));
            error.clear();
            break;
        }
        if (!shown)
            if (SceneObject* point = WidgetOn(kMapPage, chapterPoint)) driver_.Tap(*point, &error);
        Frame();
    }
    problem = "cannot tap the map's entrance: " + error;
    return false;
}

bool StageBot::EnterSniperLadder(const StageData& stage, std::string& problem) {
    if (!TapEntrance<InfiniteSnipeChild>(problem)) return false;
    constexpr const char* kPop = "SniperActivityPop";
    for (int frame = 0; frame < kEnergyPopFrames && !ShownPage(kPop); ++frame) Frame();
    SceneObject* shown = ShownPage(kPop);
    auto* pop = shown ? shown->GetComponent<SniperActivityPop>() : nullptr;
    if (!pop) {
        problem = "the sniper ladder's entrance opened no pop-up";
        return false;
    }
    DataManager* hub = DataManager::Instance();
    const SniperActivityData* rung = hub->sniperActivity().GetData(hub->sniperActivity().CurIndex());
    if (!rung || rung->stageID != stage.id) {
        problem = fmt::format("the ladder's current rung is not stage {}", stage.id);
        return false;
    }
    // Without a rifle of its own the player tries the first one offered, for a video.
    if (!pop->curWeaponData) {
        if (!TapPathWhenShown(kPop, "Panel/TryFirst/Content/Try", kTapSeconds, problem)) return false;
        const double until = Time::RealNow() + kTapSeconds;
        while (Time::RealNow() < until && !pop->curWeaponData) Frame();
        if (!pop->curWeaponData) {
            problem = "the trial rifle's video gave no rifle";
            return false;
        }
    }
    const auto price = static_cast<ConsumeType>(hub->sniperActivity().GetStartPriceType());
    if (ConsumeDataSystem::GetCount(price) < hub->sniperActivity().GetStartPrice()) {
        problem = fmt::format("the ladder's entry wants {} {}, and the player has {}",
                              hub->sniperActivity().GetStartPrice(), NameOf(price), ConsumeDataSystem::GetCount(price));
        return false;
    }
    return TapPathWhenShown(kPop, "Panel/Start", kTapSeconds, problem);
}

bool StageBot::EnterDailyChallenge(const StageData& stage, std::string& problem) {
    DataManager* hub = DataManager::Instance();
    if (!TapEntrance<SpEntranceChild>(problem)) return false;
    constexpr const char* kPop = "DailyChallengePop";
    for (int frame = 0; frame < kEnergyPopFrames && !ShownPage(kPop); ++frame) Frame();
    SceneObject* shown = ShownPage(kPop);
    auto* pop = shown ? shown->GetComponent<DailyChallengePop>() : nullptr;
    if (!pop) {
        problem = "the daily challenge's entrance opened no pop-up";
        return false;
    }
    // A slot of that stage whose gun the player carries; else the paid refresh draws again, while diamonds last.
    constexpr int kRefreshes = 12;
    for (int refresh = 0; refresh <= kRefreshes; ++refresh) {
        const auto& levels = hub->dailyChallenge().Levels();
        for (int slot = 0; slot < DailyChallenge::LEVEL_NUM; ++slot) {
            Button* start = pop->startbtns.at(static_cast<size_t>(slot)).TryGet();
            if (levels.at(static_cast<size_t>(slot)) != stage.id || !start || !start->Owner().ActiveInHierarchy())
                continue;
            const std::string path = fmt::format("Panel/Slots/Slot{}/Start", slot);
            if (!TapPathWhenShown(kPop, path, kTapSeconds, problem)) return false;
            if (RefillEnergy() && !TapPathWhenShown(kPop, path, kTapSeconds, problem)) return false;
            return true;
        }
        if (ConsumeDataSystem::GetCount(ConsumeType::Diamond) < DailyChallengePop::refreshDiamondNum) break;
        if (!TapPathWhenShown(kPop, "Panel/Refresh", kTapSeconds, problem)) return false;
        Frame();
    }
    problem = fmt::format("no slot of the daily challenge offers stage {} with a gun the player carries", stage.id);
    return false;
}

bool StageBot::RefillEnergy() {
    // With too little energy the start opens the refill pop-up instead of the battle; a player watches its video for
    // a point, closes it and starts again.
    for (int frame = 0; frame < kEnergyPopFrames && !ShownPage(kEnergyPop); ++frame) {
        if (GameScene::Self()) return false;
        Frame();
    }
    if (!ShownPage(kEnergyPop)) return false;
    std::string ignored;
    SceneObject* watch = WidgetOn(kEnergyPop, "Watch");
    Button* video = watch ? watch->GetComponent<Button>() : nullptr;
    if (video && !video->Interactable()) {
        // The day's videos are spent: a player leaves the game until the points the stage costs have come back.
        StageData* stage = StageDataSystem::GetData(stageId_);
        const int wanted = std::max(1, stage ? stage->consumeEnergy : 1);
        driver_.AdvanceClock(static_cast<double>(EnergySystem::recoverTime) * wanted + 1);
    } else if (!TapPathWhenShown(kEnergyPop, "Panel/Video/Watch", kTapSeconds, ignored)) {
        return false;
    }
    // The video's card covers the page until it is skipped; the pop-up stays up afterwards.
    for (int frame = 0; frame < kEnergyPopFrames; ++frame) Frame();
    TapPathWhenShown(kEnergyPop, "Panel/Close", kTapSeconds, ignored);
    for (int frame = 0; frame < kEnergyPopFrames && ShownPage(kEnergyPop); ++frame) Frame();
    return true;
}

bool StageBot::TapPathWhenShown(const std::string& page, const std::string& path, double seconds,
                                std::string& problem) {
    const double until = Time::RealNow() + seconds;
    std::string error = "it never showed";
    while (Time::RealNow() < until) {
        SceneObject* shown = ShownPage(page);
        SceneObject* found = shown && shown->ActiveInHierarchy() ? shown->Find(path) : nullptr;
        if (found && found->ActiveInHierarchy() && driver_.Tap(*found, &error)) return true;
        Frame();
    }
    problem = "cannot tap " + page + "/" + path + ": " + error;
    return false;
}

bool StageBot::CarriesWantedGun(int stageId, std::string& problem) {
    StageData* stage = StageDataSystem::GetData(stageId);
    if (!stage) {
        problem = "no stage " + std::to_string(stageId) + " in the stage table";
        return false;
    }
    const WeaponType wanted = stage->limiteGunType;
    if (wanted == WeaponType::None) return true;
    auto carried = [wanted] {
        const PlayerData& record = PlayerDataSystem::Player();
        for (int id : {record.fristWeaponID, record.secondWeaponID, record.sniperWeaponID}) {
            const WeaponBaseData* gun = id != 0 ? WeaponDataSystem::GetData(id) : nullptr;
            if (gun && gun->weaponType == wanted) return true;
        }
        return false;
    };
    if (carried()) return true;
    const WeaponBaseData* gun = WeaponDataSystem::GetConditionWeapon(wanted, 0, -1);
    if (!gun) {
        problem = fmt::format("stage {} asks for a gun of kind {}, and the player owns none", stageId, NameOf(wanted));
        return false;
    }
    // The main page's weapon button, the list filtered to the kind, the gun's entry, its slot chooser and the
    // slot; then the top bar's back button returns to the main page.
    static const std::map<WeaponType, const char*> kFilter = {
        {WeaponType::AssaultRifle, "Rifle"}, {WeaponType::SubMachineGun, "SMG"}, {WeaponType::MachineGun, "Machine"},
        {WeaponType::ShotGun, "Shotgun"},    {WeaponType::Sniper, "Sniper"},     {WeaponType::Pistol, "Pistol"}};
    const auto filter = kFilter.find(wanted);
    const std::string list = "Up/List/";
    const std::string slot = wanted == WeaponType::Sniper ? "Sniper" : "First";
    const bool tapped =
        TapWhenShown(kMainPage, "Weapon", kTapSeconds, problem) &&
        TapPathWhenShown(kWeaponPage, list + "SiftBtn", kTapSeconds, problem) &&
        (filter == kFilter.end() ||
         TapPathWhenShown(kWeaponPage, list + "Sift/Content/Box/Kinds/" + filter->second, kTapSeconds, problem)) &&
        TapPathWhenShown(kWeaponPage, list + "Block", kTapSeconds, problem) &&
        TapPathWhenShown(kWeaponPage, list + "Strip/Content/" + gun->name, kTapSeconds, problem) &&
        TapPathWhenShown(kWeaponPage, list + "Info/Buttons/Equip", kTapSeconds, problem) &&
        TapPathWhenShown(kWeaponPage, list + "Info/Slots/" + slot, kTapSeconds, problem) &&
        TapPathWhenShown("TopBar", "Bar/Back", kTapSeconds, problem);
    if (!tapped) return false;
    const double until = Time::RealNow() + kTapSeconds;
    while (Time::RealNow() < until && !WidgetOn(kMainPage, "Weapon")) Frame();
    if (carried()) return true;
    problem = fmt::format("the weapon page did not put {} into a slot", gun->name);
    return false;
}

bool StageBot::StageInfoShows(int stageId) const {
    for (StageInfo* info : driver_.GetWorld().FindComponents<StageInfo>()) {
        if (info->stageData && info->stageData->id == stageId) return true;
    }
    return false;
}

bool StageBot::TapStageButton(int stageId, std::string& problem) {
    StageData* stage = StageDataSystem::GetData(stageId);
    const std::string chapterPoint = "P" + std::to_string(stage ? stage->chapterID : 1);
    const double until = Time::RealNow() + kTapSeconds;
    constexpr const char* kNoButton = "the map shows no button for it (is the stage still locked?)";
    std::string error = kNoButton;
    while (Time::RealNow() < until) {
        // As a player would, it taps again while the panel shows another stage (the map may still be moving).
        if (StageInfoShows(stageId)) return true;
        bool tapped = false;
        bool listed = false;
        for (StageChild* button : driver_.GetWorld().FindComponents<StageChild>()) {
            if (!button->stageData || button->stageData->id != stageId || tapped) continue;
            listed = true;
            tapped = driver_.Tap(button->Owner(), &error);
        }
        if (!listed) error = kNoButton;
        // A stage further along the chapter's street is off the screen, or under the stage panel: the map is
        // dragged to bring it into the open.
        for (const std::string hidden : {"off the screen, at ", "cannot be pressed at "}) {
            const size_t at = error.find(hidden);
            if (tapped || at == std::string::npos) continue;
            DragMapTowards(std::stof(error.substr(at + hidden.size())));
            error.clear();
            break;
        }
        // Another chapter is on the map: the chapter bar's point of the stage's own chapter goes there.
        if (!tapped) {
            if (SceneObject* point = WidgetOn(kMapPage, chapterPoint)) driver_.Tap(*point, &error);
        }
        Frame();
    }
    problem = "cannot tap the map's button of stage " + std::to_string(stageId) + ": " + error;
    return false;
}

bool StageBot::StartRefused(int stageId, std::string& problem) {
    for (StageInfo* info : driver_.GetWorld().FindComponents<StageInfo>()) {
        if (!info->stageData || info->stageData->id != stageId) continue;
        const Button* start = info->beginBtn.TryGet();
        if (info->BtnState() == StageInfo::StageBtnState::CanFight && start && start->Interactable()) return false;
        const Label* why = info->limtedTxt.TryGet();
        problem =
            fmt::format("the stage panel refuses the start of stage {}: {}", stageId,
                        why && why->Owner().ActiveInHierarchy() ? why->text : std::string("its button is greyed"));
        refused_ = true;
        return true;
    }
    return false;
}

void StageBot::DragMapTowards(float buttonX) {
    constexpr int kDragFinger = 23;
    constexpr int kSteps = 12;
    // Short of the swipe that changes chapter at the map's ends, so the map only slides.
    constexpr float kDragPixels = 70;
    // The finger lands on the map's street where no widget of the page takes the press, as a player's would.
    UIManager* pages = UIManager::Instance();
    Vec2 from(700, 540);
    for (float y = 660; y > 200; y -= 30) {
        bool found = false;
        for (float x = 760; x > 400; x -= 40) {
            if (pages && !pages->UIEventSystem().IsOverPage(Vec2(x, y))) {
                from = Vec2(x, y);
                found = true;
                break;
            }
        }
        if (found) break;
    }
    constexpr float kOpenRight = 600;  ///< Pixels: the stage panel covers the map right of this.
    const float towards = buttonX > kOpenRight ? -1.0f : 1.0f;
    driver_.Touch(kDragFinger, Input::TouchAction::Down, from);
    Frame();
    for (int i = 1; i <= kSteps; ++i) {
        driver_.Touch(kDragFinger, Input::TouchAction::Move, from + Vec2(towards * kDragPixels * i / kSteps, 0));
        Frame();
    }
    driver_.Touch(kDragFinger, Input::TouchAction::Up, from + Vec2(towards * kDragPixels, 0));
    Frame();
    // The map glides on a little after the finger lifts; its buttons take taps once it has settled.
    driver_.Wait(0.6);
}
bool StageBot::WaitForBattle(std::string& problem) {
    const double until = Time::RealNow() + kReachSeconds;
    while (Time::RealNow() < until) {
        GameScene* scene = GameScene::Self();
        if (scene && scene->PlayingState() == GamePlayingState::Playing) return true;
        Frame();
    }
    problem = "the battle never started";
    return false;
}

namespace {

/// What the player was doing and what the gun held, for a stall's report.
std::string HandsOf(GameScene& scene) {
    const Player* hero = scene.player.TryGet();
    if (!hero) return {};
    std::string hands = fmt::format(" player state {}", hero->State() ? static_cast<int>(hero->State()->Key()) : -1);
    if (const WeaponBase* gun = hero->CurWeapon()) hands += fmt::format(" gun {}/{}", gun->curCapacity, gun->magazine);
    return hands;
}

}  // namespace

void StageBot::PlayBattle(StageResult& result) {
    const double start = Time::RealNow();
    const double gameStart = Time::Now();
    living_.clear();
    kills_ = 0;
    stall_.Reset();
    ForgetView();
    while (true) {
        GameScene* scene = GameScene::Self();
        if (!scene) {
            result.problem = "the battle's scene went away while it was played";
            break;
        }
        if (scene->PlayingState() == GamePlayingState::GameOver) break;
        if (ShownPage(kRelivePage)) break;
        double played = Time::RealNow() - start;
        if (played > options_.limitSeconds) {
            result.timedOut = true;
            result.problem = "not over after " + std::to_string(static_cast<int>(options_.limitSeconds)) + " s";
            break;
        }
        if (stall_.Stalled(Picture(scene), Time::RealNow())) {
            result.problem = "stalled: nothing changed for " + std::to_string(static_cast<int>(options_.stallSeconds)) +
                             " s at " + Picture(scene) + HandsOf(*scene);
            break;
        }
        CountKills(*scene);
        NoteHealth(*scene, result);
        if (leaveEndless_ && LeaveEndless(*scene, result.problem)) break;
        if (SolvePuzzle()) {
            // A puzzle has the screen; the battle's fingers are off it.
        } else if (scene->PlayingState() == GamePlayingState::Playing) {
            Think(*scene);
        } else {
            fingers_.Fire(false, nullptr);
        }
        Frame();
    }
    result.gameSeconds = Time::Now() - gameStart;
    if (GameScene* scene = GameScene::Self()) CountKills(*scene);
    result.kills = kills_;
}

void StageBot::NoteHealth(GameScene& scene, StageResult& result) {
    // The health bar a player watches: how close the battle came to a death.
    const Player* hero = scene.player.TryGet();
    if (hero && hero->MaxHP() > 0) result.lowestHealth = std::min(result.lowestHealth, hero->HP() / hero->MaxHP());
}

bool StageBot::Settle(StageResult& result) {
    fingers_.Lift();
    const double until = Time::RealNow() + kSettleSeconds;
    while (Time::RealNow() < until) {
        if (ShownPage(kRelivePage)) {
            result.problem = "lost: the revive page showed";
            return false;
        }
        if (ShownPage(kSettlePage)) {
            // An endless stage ends on the settlement however it ends: it is won when every wave fell, and
            // played through, as the game-over page says ("finished"), once its run has paid for waves begun.
            FightingDataManager* battle = FightingDataManager::Instance();
            const StageData* stage = battle ? battle->curStageData : nullptr;
            const bool endless = stage && (stage->stagePlayType == StagePlayType::UNLIMITED_HUNTING ||
                                           stage->stagePlayType == StagePlayType::InfinitiSniper);
            if (endless) result.waves = battle->EnemyWaves();
            // A story stage's task can fail without a death (too many through a gate, time up): that
            // settlement is a loss too.
            const bool success = battle && battle->gameSuccess();
            result.won = endless ? success || result.waves >= kEndlessWavesPlayed : success;
            if (!result.won) {
                result.problem = endless ? fmt::format("lost: the run ended in wave {}", result.waves)
                                         : std::string("lost: the mission failed");
            }
            break;
        }
        Frame();
    }
    if (!ShownPage(kSettlePage)) {
        result.problem = "neither the settlement nor the revive page showed after the battle";
        return false;
    }
    // The settlement shows its buttons once it has counted the rewards; either leads back to the menu.
    std::string error = "it showed neither of its buttons";
    while (Time::RealNow() < until && !ShownPage(kMainPage)) {
        DismissPushedPopups();  // the rating question after an early win
        for (const char* button : kSettleButtons) {
            if (SceneObject* found = WidgetOn(kSettlePage, button)) {
                if (driver_.Tap(*found, &error)) break;
            }
        }
        Frame();
    }
    if (!ShownPage(kMainPage)) {
        result.problem = "the settlement did not lead back to the main page: " + error;
        return false;
    }
    return true;
}

void StageBot::CountKills(GameScene& scene) {
    for (const Ref<BaseEnemy>& ref : scene.GetEnemys()) {
        BaseEnemy* enemy = ref.TryGet();
        if (enemy && enemy->hp > 0) living_.emplace(enemy, ref);
    }
    for (auto it = living_.begin(); it != living_.end();) {
        BaseEnemy* enemy = it->second.TryGet();
        if (!enemy || enemy->hp > 0) {
            // Gone while alive: recycled by the stage, not killed.
            it = enemy ? std::next(it) : living_.erase(it);
            continue;
        }
        ++kills_;
        it = living_.erase(it);
    }
}

BaseEnemy* StageBot::NearestEnemy(GameScene& scene) const {
    Player* hero = scene.player.TryGet();
    if (!hero) return nullptr;
    BaseEnemy* nearest = nullptr;
    float best = 0;
    for (const Ref<BaseEnemy>& ref : scene.GetEnemys()) {
        BaseEnemy* enemy = ref.TryGet();
        // A kneeling giant has no health left but is not beaten: its core is still to be shot.
        if (!enemy || enemy->IsDead() || (enemy->hp <= 0 && !dynamic_cast<EnemyHuge*>(enemy))) continue;
        float d = glm::length(enemy->Owner().Position() - hero->Owner().Position());
        if (!nearest || d < best) {
            nearest = enemy;
            best = d;
        }
    }
    return nearest;
}

BaseEnemy* StageBot::FocusedEnemy(GameScene& scene) {
    // A player keeps shooting the enemy it began on until it falls, unless another comes clearly closer: bullets
    // spread over a crowd fell nobody for longer.
    constexpr float kSlackMetres = 3;
    BaseEnemy* nearest = NearestEnemy(scene);
    BaseEnemy* focused = focus_.TryGet();
    Player* hero = scene.player.TryGet();
    if (nearest && hero && focused && focused != nearest && !focused->IsDead() && focused->hp > 0) {
        const Vec3 here = hero->Owner().Position();
        const float toFocused = glm::length(focused->Owner().Position() - here);
        if (toFocused < glm::length(nearest->Owner().Position() - here) + kSlackMetres) return focused;
    }
    focus_ = nearest;
    return nearest;
}

void StageBot::Think(GameScene& scene) {
    Player* hero = scene.player.TryGet();
    if (hero && scene.GetGameMode() == GameMode::CannonMode) {
        WorkCannon(scene);
        return;
    }
    if (hero && scene.GetGameMode() == GameMode::SnipeMode) {
        Snipe(scene);
        return;
    }
    if (!hero || scene.GetGameMode() != GameMode::PlayerMode) {
        fingers_.Fire(false, nullptr);
        return;
    }
    fingers_.Keep(hero->inputController.TryGet());
    if (!fingers_.Landed()) {
        fingers_.Land();
        return;
    }
    if (Refill(scene, *hero)) return;
    if (ReloadEmptyClip(*hero)) return;
    if (ShootDrum(scene) || ReloadBetweenDrums(scene, *hero)) return;
    BaseEnemy* target = FocusedEnemy(scene);
    // A player holding an area walks back into it before fighting on: the hold only counts inside.
    if (target && !OutOfHold(*hero)) {
        Aim(scene, *target);
        return;
    }
    if (ShootTaskTarget(scene, *hero)) return;
    fingers_.Fire(false, nullptr);
    // With nobody to shoot, a half-spent clip is reloaded before the next wave comes.
    if (!target && TopUpClip(*hero)) return;
    // With nobody to shoot, it walks to what the battle page marks as the task's target, or else on up the
    // street to where more enemies wait to be woken.
    std::optional<Vec3> goal = TaskGoal();
    Vec3 from = hero->Owner().Position();
    if (std::optional<Vec3> chest = LockedChest(from)) goal = chest;
    if (TakeClimb(goal, from)) return;
    // At a task's object, the battle page's command button starts its work (unlock, search, open, place).
    if (SceneObject* command = WidgetOn(kBattlePage, kCommandButton)) {
        std::string error;
        fingers_.Push(Vec2(0));
        if (driver_.Tap(*command, &error)) return;
    }
    if (goal && glm::length((*goal - from) * Vec3(1, 0, 1)) < kArrivedMetres) {
        // Standing at the task's object: hold still while its work goes on.
        Process* process = Process::Instance();
        Task* task = process ? process->GetCurrentTask() : nullptr;
        if (task && task->Type != TaskType::ARRIVE_AREA) {
            // A thing to open offers its button only while the player looks at it.
            if (task->Type == TaskType::OPEN_OBJECT) TurnToward(scene, *goal + kChestHeight * 0.25f);
            fingers_.Push(Vec2(0));
            return;
        }
        goal.reset();
    }
    // A spawn point's box is walked right through: it goes off once it has woken its point.
    if (!goal) goal = UnwokenSpawn(scene);
    if (!goal) {
        fingers_.Push(Vec2(0));
        return;
    }
    // The view turns round the camera's anchor, behind the player: a bend close by is looked at from far along
    // its bearing from the player, or the turn chases the anchor round and never settles.
    constexpr float kLookAheadMetres = 10;
    Vec3 bend = NextBend(from, *goal);
    const Vec3 bearing = (bend - from) * Vec3(1, 0, 1);
    const float away = glm::length(bearing);
    if (away > 1e-3f && away < kLookAheadMetres) bend = from + bearing * (kLookAheadMetres / away);
    Vec2 error = TurnToward(scene, bend + kChestHeight);
    fingers_.Push(Vec2(0, std::abs(error.x) < kWalkOnDegrees ? kWalk : 0));
}

bool StageBot::TakeClimb(const std::optional<Vec3>& goal, const Vec3& from) {
    // The climb button shows at the foot of any ladder; it is taken only on the way to a target up on its ledge,
    // since the way back down is not by the ladder.
    if (!goal || goal->y < from.y + kClimbRise) return false;
    SceneObject* climb = WidgetOn(kBattlePage, kClimbButton);
    if (!climb) return false;
    fingers_.Push(Vec2(0));
    std::string error;
    return driver_.Tap(*climb, &error);
}

Vec3 StageBot::NextBend(const Vec3& from, const Vec3& goal) {
    // A bend this close may be cut, so that the bot does not stand turning at its feet, but only when the way
    // on to the bend after it is clear: the bend round the corner of a wreck is walked to.
    constexpr float kCutMetres = 1.5f;
    constexpr float kReachedMetres = 0.05f;
    NavPath path;
    if (!Navigation::CalculatePath(from, goal, kAllNavAreas, path)) return goal;
    for (size_t i = 1; i < path.corners.size(); ++i) {
        const Vec3& bend = path.corners[i];
        const float away = glm::length((bend - from) * Vec3(1, 0, 1));
        if (away <= kReachedMetres) continue;
        const bool last = i + 1 == path.corners.size();
        if (away > kCutMetres || last || !WayClear(from, path.corners[i + 1])) return bend;
    }
    return goal;
}

std::optional<Vec3> StageBot::TaskGoal() const {
    Process* process = Process::Instance();
    Task* task = process ? process->GetCurrentTask() : nullptr;
    // A kill task marks no place: its enemies come from the spawn points.
    if (!task || task->Type == TaskType::KILL_TARGET || task->Type == TaskType::KILL_NUMBER) return std::nullopt;
    for (const Ref<SceneObject>& point : task->CollectTargetPoints()) {
        SceneObject* at = point.TryGet();
        if (!at || !at->ActiveInHierarchy()) continue;
        // A target to shoot down stands where nobody walks: the way leads to the walkable ground beside it.
        constexpr float kBesideMetres = 3;
        NavHit beside;
        if (task->Type == TaskType::DESTROY_OBJECT &&
            Navigation::FindNearest(at->Position(), kBesideMetres, kAllNavAreas, beside))
            return beside.position;
        return at->Position();
    }
    return std::nullopt;
}

bool StageBot::HoldingArea() const {
    Process* process = Process::Instance();
    Task* task = process ? process->GetCurrentTask() : nullptr;
    return task && task->Type == TaskType::DEFEND_AREA && TaskGoal();
}

bool StageBot::OutOfHold(const Player& hero) const {
    // An area is 10 m deep along the road: past this it is left, or about to be.
    constexpr float kHoldMetres = 3.5f;
    if (!HoldingArea()) return false;
    return glm::length((*TaskGoal() - hero.Owner().Position()) * Vec3(1, 0, 1)) > kHoldMetres;
}

std::optional<Vec3> StageBot::LockedChest(const Vec3& from) const {
    // A locked chest still shut, near enough: a player on the way past stops to pick it.
    std::optional<Vec3> nearest;
    for (ChestProp* chest : driver_.GetWorld().FindComponents<ChestProp>()) {
        BoxCollider* volume = chest->Owner().GetComponent<BoxCollider>();
        if (!chest->isNeedLock || !chest->Owner().ActiveInHierarchy() || !volume || !volume->Enabled()) continue;
        const Vec3 at = chest->Owner().Position();
        const float away = glm::length((at - from) * Vec3(1, 0, 1));
        if (away < kChestDetourMetres && (!nearest || away < glm::length((*nearest - from) * Vec3(1, 0, 1))))
            nearest = at;
    }
    return nearest;
}

void StageBot::StopWheel() {
    // The wheel to stop is the first not yet matched; its digit is the one shown over it. Each wheel is stopped
    // when its face for that digit will be at the front as the tap lands.
    UIManager* pages = UIManager::Instance();
    OpenBoxLockPop* lock = pages ? pages->GetPage<OpenBoxLockPop>() : nullptr;
    BoxLockScenes* scene = BoxLockScenes::Instance();
    if (!lock || !scene || lock->unlockNum >= static_cast<int>(scene->lockRunList.size())) return;
    BoxLockRotatePre* wheel = scene->lockRunList.at(lock->unlockNum).TryGet();
    Label* shown =
        lock->unlockNum < static_cast<int>(lock->texts.size()) ? lock->texts.at(lock->unlockNum).TryGet() : nullptr;
    if (!wheel || !wheel->isRoate || !shown || shown->text.empty()) return;
    const int digit = std::stoi(shown->text);
    const float perFrame = wheel->nowSpeed * Time::UnscaledDelta();
    const float landing = std::fmod(wheel->xRotateValue + perFrame * kStopLeadFrames, 360.0f);
    const float face = 360 - BoxLockRotatePre::kDegreesPerDigit * (digit + 0.5f);
    if (std::abs(math::DeltaAngle(landing, face)) > std::max(perFrame, 1.0f) * 0.5f) return;
    std::string error;
    if (SceneObject* stop = WidgetOn(kBoxLockPage, kBoxLockStop)) driver_.Tap(*stop, &error);
}

bool StageBot::SolvePuzzle() {
    if (ShownPage(kBoxLockPage)) {
        fingers_.Fire(false, nullptr);
        fingers_.Lift();
        StopWheel();
        return true;
    }
    const bool key = ShownPage(kKeyLockPage) != nullptr;
    const bool wires = !key && ShownPage(kColorLockPage) != nullptr;
    if (!key && !wires) {
        if (puzzleFinger_) {
            driver_.Touch(kPuzzleFinger, Input::TouchAction::Up, puzzleAt_);
            puzzleFinger_ = false;
        }
        return false;
    }
    fingers_.Fire(false, nullptr);
    fingers_.Lift();
    if (key) {
        DragKey();
    } else {
        DragWires();
    }
    return true;
}

void StageBot::DragKey() {
    KeyLockScenes* scene = KeyLockScenes::Instance();
    if (!scene || !scene->Owner().ActiveInHierarchy() || !scene->isCanMove) return;
    if (!puzzleFinger_) {
        puzzleAt_ = Vec2(Application::ScreenSize()) * 0.5f;
        driver_.Touch(kPuzzleFinger, Input::TouchAction::Down, puzzleAt_);
        puzzleFinger_ = true;
        return;
    }
    // The pin to lift is the deepest one in use not yet set; a pin that holds in the band is left to set.
    for (const Ref<KeyLockCoreButtom>& pin : scene->keyLockCoreButtoms) {
        if (pin && pin->Owner().ActiveInHierarchy() && !pin->IsSuccess() && pin->HoldTime() > 0) return;
    }
    if (scene->roateValue + keyDirection_ >= scene->upHighRoate) keyDirection_ = -1;
    if (scene->roateValue + keyDirection_ <= scene->upLowRoate) keyDirection_ = 1;
    puzzleAt_.y += keyDirection_;
    driver_.Touch(kPuzzleFinger, Input::TouchAction::Move, puzzleAt_);
}

void StageBot::DragWires() {
    UIManager* pages = UIManager::Instance();
    DoorColorLockPop* lock = pages ? pages->GetPage<DoorColorLockPop>() : nullptr;
    if (!lock) return;
    World& world = driver_.GetWorld();
    if (puzzleFinger_) {
        // Carry the loose end over a few frames, so that the drag starts and the socket hears the finger come.
        Vec2 step = (wireTo_ - puzzleAt_) / std::max(1.0f, kWireSteps - static_cast<float>(wireFrame_));
        puzzleAt_ += step;
        ++wireFrame_;
        driver_.Touch(kPuzzleFinger, Input::TouchAction::Move, puzzleAt_);
        if (wireFrame_ >= kWireSteps) {
            driver_.Touch(kPuzzleFinger, Input::TouchAction::Up, puzzleAt_);
            puzzleFinger_ = false;
        }
        return;
    }
    // The first wire not yet connected: its right end is taken to the right socket of its left end's colour.
    for (int row = 0; row < DoorColorLockPop::kColours; ++row) {
        ColorUnlockLine* wire = lock->lines.at(row).TryGet();
        ColorUnlockFlagImg* fixed = wire ? wire->headFlag.TryGet() : nullptr;
        ColorUnlockFlagImg* loose = wire ? wire->tailFlag.TryGet() : nullptr;
        if (!wire || wire->IsSuccess() || !fixed || !loose) continue;
        ColorUnlockFlagImg* goal = nullptr;
        for (int s = DoorColorLockPop::kColours; s < 2 * DoorColorLockPop::kColours; ++s) {
            ColorUnlockFlagImg* socket = lock->nodes.at(s).TryGet();
            if (socket && socket->KEY() == fixed->KEY()) goal = socket;
        }
        std::string error;
        auto from = goal ? Widgets::TapPointOf(world, loose->Owner(), &error) : std::nullopt;
        auto to = goal ? Widgets::TapPointOf(world, goal->Owner(), &error) : std::nullopt;
        if (!from || !to) return;
        puzzleAt_ = *from;
        wireTo_ = *to;
        wireFrame_ = 0;
        driver_.Touch(kPuzzleFinger, Input::TouchAction::Down, puzzleAt_);
        puzzleFinger_ = true;
        return;
    }
}

std::optional<Vec3> StageBot::UnwokenSpawn(GameScene& scene) const {
    Player* hero = scene.player.TryGet();
    if (!hero) return std::nullopt;
    const Vec3 from = hero->Owner().Position();
    std::optional<Vec3> nearest;
    for (EnemySpawnBase* spawn : driver_.GetWorld().FindComponents<EnemySpawnBase>()) {
        if (spawn->allSpawned) continue;
        // The boxes a player walks into to start a point: they stay on until they have done so.
        for (BoxCollider* box : {spawn->spawnCollider.TryGet(), spawn->triggerCollider.TryGet()}) {
            if (!box || !box->Enabled() || !box->Owner().ActiveInHierarchy()) continue;
            Vec3 at = box->Owner().TransformPoint(box->center);
            if (!nearest || glm::length(at - from) < glm::length(*nearest - from)) nearest = at;
        }
    }
    return nearest;
}

void StageBot::ForgetView() {
    // Each battle has a camera of its own: the last drag would be read against the new view's angles. The turn
    // rates learnt are kept, within their bounds.
    lastDrag_ = Vec2(0);
    lastAngles_ = Vec2(0);
    lastScopeTap_ = -100;
    refilling_ = false;
    hidden_ = nullptr;
    againstSince_ = Time::Now();
}

Vec2 StageBot::TurnToward(GameScene& scene, const Vec3& point) {
    BaseCameraScript* rig = scene.mainCamera.TryGet();
    if (!rig) return Vec2(0);
    // Learn how far the last drag turned the view, so the next lands without overshooting.
    Vec2 angles{rig->angelH, rig->angelV};
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(lastDrag_[axis]) >= 4) {
            float turned =
                axis == 0 ? math::DeltaAngle(lastAngles_[axis], angles[axis]) : angles[axis] - lastAngles_[axis];
            // A turn the game made itself in that frame (a camera shot, a wall push) is no measure of the drag:
            // the rate stays within a few times the controls' own.
            float rate = std::clamp(std::abs(turned / lastDrag_[axis]), kFirstDegreesPerPixel[axis] * 0.25f,
                                    kFirstDegreesPerPixel[axis] * 4);
            degreesPerPixel_[axis] = math::Lerp(degreesPerPixel_[axis], rate, 0.5f);
        }
    }
    Vec3 dir = math::Normalize(point - rig->Anchor());
    float wantH = std::atan2(dir.x, dir.z) * math::kRadToDeg - rig->Owner().EulerAngles().y;
    float wantV = std::asin(std::clamp(dir.y, -1.0f, 1.0f)) * math::kRadToDeg;
    Vec2 error{math::DeltaAngle(rig->angelH, wantH), wantV - rig->angelV};
    Vec2 pixels = error / degreesPerPixel_ * kDragShare;
    // One axis a frame: a drag along an axis is never cut by the controls' axis locks.
    Vec2 drag = std::abs(pixels.x) >= std::abs(pixels.y) ? Vec2(pixels.x, 0) : Vec2(0, pixels.y);
    drag = glm::clamp(drag, Vec2(-kMaxDragPixels), Vec2(kMaxDragPixels));
    // A drag under half a pixel is lost: an error still wider than a shot's margin is closed a pixel at a time.
    if (glm::length(drag) < 0.5f) {
        const float axisError = drag.x != 0 ? error.x : error.y;
        drag = std::abs(axisError) > kFinestDegrees ? glm::sign(drag) : Vec2(0);
    }
    fingers_.Turn(drag);
    lastDrag_ = drag;
    lastAngles_ = angles;
    return error;
}

void StageBot::Aim(GameScene& scene, BaseEnemy& target) {
    Player& hero = *scene.player;
    // What a player sees of an enemy behind a low wall: its chest if it shows, else its head over the top. A boss
    // is fought as a player would: shots at its head, from out of its reach, backing off as it comes.
    const bool boss = dynamic_cast<BossEnemy*>(&target) != nullptr;
    SceneObject* bone = boss && target.headTrans ? target.headTrans.TryGet() : target.aimBone.TryGet();
    // A big saw staggers from shots to its chest, as a player sees after the first few: those go there instead.
    if (dynamic_cast<EnemyBigSaw*>(&target)) bone = target.aimBone.TryGet();
    // A kneeling giant shows the glowing core in its chest, and only the core takes hits until it stands again;
    // it strikes nothing while it kneels, so a player steps up for the better shot.
    auto* giant = dynamic_cast<EnemyHuge*>(&target);
    const bool kneeling = giant && giant->inHurtIdle;
    if (kneeling) {
        if (SceneObject* core = giant->Owner().FindDeep(kGiantCore)) bone = core;
    }
    Vec3 aim = bone ? bone->Position() : target.Owner().Position() + kChestHeight;
    if (BaseCameraScript* rig = scene.mainCamera.TryGet(); kneeling && rig && bone)
        aim = OpenPartOf(*bone, rig->Anchor());
    bool hidden = false;
    if (BaseCameraScript* rig = scene.mainCamera.TryGet(); rig && Behind(rig->Anchor(), aim)) {
        SceneObject* head = target.headTrans.TryGet();
        if (head && !Behind(rig->Anchor(), head->Position())) {
            aim = head->Position();
        } else {
            hidden = true;
        }
    }
    Vec2 error = TurnToward(scene, aim);
    WeaponBase* gun = hero.CurWeapon();
    float range = gun ? gun->shootDistances : 0;
    float distance = glm::length(target.Owner().Position() - hero.Owner().Position());
    // A flame-thrower's jet shows how far it reaches: a player keeps out of it.
    const bool flame = dynamic_cast<EnemyFireMan*>(&target) != nullptr;
    const float close = boss ? kBossMetres : flame ? kFlameMetres : kCloseMetres;
    // The giant kneels for a few seconds only: a player who means to hit its core waits near enough for it.
    // A big saw is rooted and reaches no further than its sweep: a player walks up to where shots land surely.
    const bool rooted = dynamic_cast<EnemyBigSaw*>(&target) != nullptr;
    const float far = giant    ? std::min(range * kApproachShare, kGiantMetres)
                      : rooted ? std::min(range * kApproachShare, kRootedMetres)
                               : range * kApproachShare;
    Vec2 push{0, distance > far ? kWalk : 0};
    // A gunner that stays behind a wreck is not shot through it: a player waits a little for it to come out, as
    // those that fight up close do, then walks round the wreck until it shows.
    constexpr double kWaitForHiddenSeconds = 4;
    if (!hidden || hidden_.TryGet() != &target) hiddenSince_ = Time::Now();
    hidden_ = hidden ? &target : nullptr;
    const bool walkRound = hidden && distance >= close && !boss && !rooted && !giant &&
                           Time::Now() - hiddenSince_ >= kWaitForHiddenSeconds;
    if (walkRound) push = Toward(hero, NextBend(hero.Owner().Position(), target.Owner().Position()));
    // Closer than this the aim turns round the player without settling on the enemy. An endless battle's crowd
    // pins the player at the street's end; in a story stage the waves thin out and the plain back-off serves,
    // unless one enemy stays against the player for long (it hangs on a wreck's corner): then it steps aside too.
    constexpr float kAgainstMetres = 1.5f;
    constexpr double kPinnedSeconds = 3;
    const bool against = distance < kAgainstMetres;
    if (!against) againstSince_ = Time::Now();
    // The twins' cleaver is dodged the same way once they have caught the player up: steps aside take it out of
    // reach, where a stand-up exchange of blows would outlast the player's health. An enemy close by that a wall
    // hides is never hit where it stands: with no way back, a step aside too.
    const bool twins = dynamic_cast<EnemyTwins*>(&target) != nullptr;
    const bool dodges = InEndlessBattle() || twins || Time::Now() - againstSince_ >= kPinnedSeconds;
    if (distance < close) push = BackOff(hero, (against && dodges) || hidden, twins);
    if (HoldingArea()) push = Vec2(0);  // Standing its ground: the enemies come to the area.
    fingers_.Push(push);
    // Point-blank, a body fills so much of the view that a player fires while the aim still swings round it.
    constexpr float kPointBlankDegrees = 12;
    const float aimed = against ? kPointBlankDegrees : kAimedDegrees;
    bool onTarget = std::abs(error.x) < aimed && std::abs(error.y) < aimed && distance < range && !walkRound;
    fingers_.Fire(hero.aimState == AimState::Aimed || onTarget, WidgetOn(kBattlePage, kFireButton));
}

bool StageBot::ShootDrum(GameScene& scene) {
    // Its part rolls sunk to the floor, half below the road: the shot goes at the top of it.
    constexpr Vec3 kDrumTop{0, 0.2f, 0};
    BaseCameraScript* rig = scene.mainCamera.TryGet();
    if (!rig) return false;
    const Vec3 eye = rig->Anchor();
    OilDrumPlayerTrigger* nearest = nullptr;
    for (OilDrum* drum : driver_.GetWorld().FindComponents<OilDrum>()) {
        OilDrumPlayerTrigger* part = drum->playerTrigger.TryGet();
        if (!part || !drum->IsActive() || drum->Exploded() || !drum->Owner().ActiveInHierarchy()) continue;
        // A drum that a wall stands before cannot be hit from here; it goes off there by itself.
        if (Behind(eye, part->Owner().Position() + kDrumTop)) continue;
        if (!nearest || glm::length(part->Owner().Position() - eye) < glm::length(nearest->Owner().Position() - eye))
            nearest = part;
    }
    if (!nearest) return false;
    // It turns to the drum as soon as it rolls, and fires once shots count on it.
    const Vec2 error = TurnToward(scene, nearest->Owner().Position() + kDrumTop);
    const bool onTarget = std::abs(error.x) < kAimedDegrees && std::abs(error.y) < kAimedDegrees;
    fingers_.Push(Vec2(0));
    fingers_.Fire(nearest->isValid && onTarget, WidgetOn(kBattlePage, kFireButton));
    return true;
}

bool StageBot::ShootTaskTarget(GameScene& scene, Player& hero) {
    // The target's body stands inside the volume that shots hit, so the shot goes at the volume's middle; whether
    // a wall stands before it is judged by its top, over the body.
    constexpr float kUnderTop = 0.15f;
    Process* process = Process::Instance();
    Task* task = process ? process->GetCurrentTask() : nullptr;
    BaseCameraScript* rig = scene.mainCamera.TryGet();
    const WeaponBase* gun = hero.CurWeapon();
    if (!task || task->Type != TaskType::DESTROY_OBJECT || !rig || !gun) return false;
    const Vec3 eye = rig->Anchor();
    // A still target is walked up to, as a player would, so that the spread of the shots stays on it.
    constexpr float kTargetMetres = 14;
    const float reach = std::min(gun->shootDistances * kApproachShare, kTargetMetres);
    std::optional<Vec3> nearest;
    for (const Ref<SceneObject>& point : task->CollectTargetPoints()) {
        SceneObject* at = point.TryGet();
        TaskTrigger* target = at ? at->GetComponent<TaskTrigger>() : nullptr;
        BoxCollider* volume = target ? target->Volume() : nullptr;
        if (!volume || target->State != ProcessState::Enable || !at->ActiveInHierarchy()) continue;
        const Vec3 middle = at->Position() + volume->center;
        const Vec3 top = middle + Vec3(0, volume->size.y / 2 - kUnderTop, 0);
        if (glm::length(top - hero.Owner().Position()) > reach || Behind(eye, top)) continue;
        if (!nearest || glm::length(middle - eye) < glm::length(*nearest - eye)) nearest = middle;
    }
    if (!nearest) return false;
    const Vec2 error = TurnToward(scene, *nearest);
    const bool onTarget = std::abs(error.x) < kAimedDegrees && std::abs(error.y) < kAimedDegrees;
    fingers_.Push(Vec2(0));
    fingers_.Fire(onTarget, WidgetOn(kBattlePage, kFireButton));
    return true;
}

bool StageBot::ReloadBetweenDrums(GameScene& scene, Player& hero) {
    const auto& enemies = scene.GetEnemys();
    const bool twins = std::any_of(enemies.begin(), enemies.end(), [](const Ref<BaseEnemy>& ref) {
        const BaseEnemy* enemy = ref.TryGet();
        return enemy && enemy->hp > 0 && dynamic_cast<const EnemyTwins*>(enemy);
    });
    return twins && TopUpClip(hero);
}

bool StageBot::TopUpClip(Player& hero) {
    const WeaponBase* gun = hero.CurWeapon();
    return gun && gun->curCapacity * 2 <= gun->maxCapacity && TapReload(hero);
}

bool StageBot::ReloadEmptyClip(Player& hero) {
    const WeaponBase* gun = hero.CurWeapon();
    return gun && gun->curCapacity <= 0 && TapReload(hero);
}

bool StageBot::TapReload(Player& hero) {
    constexpr const char* kReloadButton = "ReloadButton";
    const WeaponBase* gun = hero.CurWeapon();
    if (!gun || !hero.canReload || gun->magazine <= 0 || gun->curCapacity >= gun->maxCapacity) return false;
    SceneObject* reload = WidgetOn(kBattlePage, kReloadButton);
    if (!reload) return false;
    fingers_.Fire(false, nullptr);
    std::string error;
    return driver_.Tap(*reload, &error);
}

Vec3 StageBot::OpenPartOf(SceneObject& part, const Vec3& eye) {
    // The giant's bowed head and chest hide some of its core from below: a player shoots at what shows of it.
    constexpr float kReach = 0.35f;  ///< Metres from the core's middle still on it.
    constexpr uint32_t kEnemyParts = 1u << 9;
    const Vec3 middle = part.Position();
    const Vec3 across = math::Normalize(glm::cross(middle - eye, Vec3(0, 1, 0)));
    for (const Vec3& offset : {Vec3(0), Vec3(0, -kReach, 0), across * kReach, -across * kReach, Vec3(0, kReach, 0)}) {
        const Vec3 point = middle + offset;
        RaycastHit hit;
        if (Physics::Raycast(eye, math::Normalize(point - eye), hit, glm::length(point - eye) + 1, kEnemyParts) &&
            &hit.collider->Owner() == &part)
            return point;
    }
    return middle;
}

bool StageBot::Refill(GameScene& scene, Player& hero) {
    constexpr float kStandOff = 1.0f;  ///< Metres from the crate, inside the station's volume.
    constexpr float kAtStation = 0.8f;
    constexpr Vec3 kCrateMiddle{0, 0.3f, 0};
    const WeaponBase* gun = hero.CurWeapon();
    if (!gun || (!refilling_ && gun->magazine > 0) || !hero.IsNeedAddBullets()) {
        refilling_ = false;
        return false;
    }
    const Vec3 from = hero.Owner().Position();
    ArmorBox* nearest = nullptr;
    for (ArmorBox* box : driver_.GetWorld().FindComponents<ArmorBox>()) {
        if (!box->Owner().ActiveInHierarchy()) continue;
        if (!nearest || glm::length(box->Owner().Position() - from) < glm::length(nearest->Owner().Position() - from))
            nearest = box;
    }
    SceneObject* crate = nearest ? nearest->Owner().Find("Body") : nullptr;
    if (!crate) {
        refilling_ = false;
        return false;
    }
    refilling_ = true;
    fingers_.Fire(false, nullptr);
    // It stops short of the crate on the side it comes from, which the street leaves open.
    const Vec3 spot = crate->Position() + math::Normalize((from - crate->Position()) * Vec3(1, 0, 1)) * kStandOff;
    if (glm::length((spot - from) * Vec3(1, 0, 1)) > kAtStation) {
        Vec2 error = TurnToward(scene, spot + kChestHeight);
        fingers_.Push(Vec2(0, std::abs(error.x) < kWalkOnDegrees ? kWalk : 0));
        return true;
    }
    // Standing in the station: the refill runs while the aim rests on the crate.
    fingers_.Push(Vec2(0));
    TurnToward(scene, crate->Position() + kCrateMiddle);
    return true;
}

Vec2 StageBot::Toward(const Player& hero, const Vec3& point) {
    const SceneObject& body = hero.Owner();
    const Vec3 way = math::Normalize((point - body.Position()) * Vec3(1, 0, 1));
    return Vec2(glm::dot(way, body.Right() * Vec3(1, 0, 1)), glm::dot(way, body.Forward() * Vec3(1, 0, 1))) * kWalk;
}

Vec2 StageBot::BackOff(Player& hero, bool against, bool keepOffGate) {
    // Back from what comes, and drift toward the middle of the road (the street runs along x = 0), so as not to
    // be pinned against the houses; only onto ground it can see it may stand on.
    constexpr float kToMiddle = 0.25f;  ///< Sideways share per metre off the middle.
    constexpr float kMostSideways = 0.7f;
    constexpr float kStepBack = 1.5f;  ///< Metres along the way back that must be street.
    constexpr float kOnGround = 0.3f;  ///< Metres from the walkable surface that still count as on it.
    constexpr int kWalkable = 1;
    const SceneObject& body = hero.Owner();
    const Vec3 forward = body.Forward() * Vec3(1, 0, 1);
    const Vec3 right = body.Right() * Vec3(1, 0, 1);
    const float sideways = std::clamp(-body.Position().x * kToMiddle, -kMostSideways, kMostSideways);
    const Vec3 way = glm::normalize(-forward + Vec3(sideways, 0, 0));
    // Pinned with its back to the end of the street by an enemy come up against it, it steps aside instead: that
    // enemy stands too near for the aim to settle on it, so staying put would hold the fight still for good.
    const int ways = against ? 3 : 1;
    const Vec3 steps[] = {way, right, -right};
    // Backing the twins into the gate would let them through, and every blow of theirs would kill from then on.
    constexpr float kGateMetres = 2.5f;
    for (int i = 0; i < ways; ++i) {
        const Vec3& step = steps[i];
        if (keepOffGate && NearArrivalVolume(body.GetWorld(), body.Position() + step * kStepBack, kGateMetres))
            continue;
        NavHit ground;
        if (Navigation::FindNearest(body.Position() + step * kStepBack, kOnGround, kWalkable, ground))
            return Vec2(glm::dot(step, right), glm::dot(step, forward)) * kWalk;
    }
    return Vec2(0);
}

void StageBot::WorkCannon(GameScene& scene) {
    Player& hero = *scene.player;
    fingers_.Keep(hero.inputController.TryGet());
    if (!fingers_.Landed()) {
        fingers_.Land();
        return;
    }
    PlayerCannon* cannon = hero.Cannon();
    BaseEnemy* target = NearestEnemy(scene);
    if (!cannon || !target || !cannon->cameraAnchor) {
        fingers_.Fire(false, nullptr);
        fingers_.Turn(Vec2(0));
        return;
    }
    // Its wanted angles move by the drag: right turns it right, down tips the guns down.
    const Vec3 point = CannonMark(*target, cannon->cameraAnchor->Position(), mark_);
    const Vec3 dir =
        cannon->Owner().InverseTransformDirection(math::Normalize(point - cannon->cameraAnchor->Position()));
    const float wantH = std::atan2(dir.x, dir.z) * math::kRadToDeg;
    const float wantV = -std::asin(std::clamp(dir.y, -1.0f, 1.0f)) * math::kRadToDeg;
    const Vec2 angles{cannon->rH, cannon->rV};
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(lastDrag_[axis]) >= 4) {
            const float rate = std::abs((angles[axis] - lastAngles_[axis]) / lastDrag_[axis]);
            if (rate > 0.005f) cannonDegreesPerPixel_[axis] = math::Lerp(cannonDegreesPerPixel_[axis], rate, 0.5f);
        }
    }
    const Vec2 error{wantH - cannon->rH, wantV - cannon->rV};
    Vec2 drag = glm::clamp(error / cannonDegreesPerPixel_ * kDragShare, Vec2(-kMaxDragPixels), Vec2(kMaxDragPixels));
    drag = std::abs(drag.x) >= std::abs(drag.y) ? Vec2(drag.x, 0) : Vec2(0, drag.y);
    if (glm::length(drag) < 0.5f) drag = Vec2(0);
    fingers_.Turn(drag);
    lastDrag_ = drag;
    lastAngles_ = angles;
    // The barrel follows the wanted angles with a lag: fire once both are near the target.
    const Vec3 aim = cannon->cameraAnchor->Forward();
    const float off =
        std::acos(std::clamp(glm::dot(aim, math::Normalize(point - cannon->cameraAnchor->Position())), -1.0f, 1.0f)) *
        math::kRadToDeg;
    const float distance = glm::distance(point, cannon->cameraAnchor->Position());
    const bool inReach = distance < cannon->shootDistance;
    // A small mark far off is fired at only once the line crosses it, or the heat goes on misses.
    float aimed = kCannonAimedDegrees;
    if (mark_ > 0) aimed = std::min(aimed, std::atan(mark_ / std::max(distance, 1.0f)) * math::kRadToDeg);
    fingers_.Fire(off < aimed && inReach, WidgetOn(kBattlePage, kFireButton));
}

Vec3 StageBot::CannonMark(BaseEnemy& target, const Vec3& eye, float& reach) {
    // Metres from a growth's or a core's middle that still hit it, at the giant's and the saw's size.
    constexpr float kSmallMark = 0.22f;
    reach = kSmallMark;
    if (auto* saw = dynamic_cast<EnemyBigSawHard*>(&target); saw && saw->isLockHp) {
        // Locked, it takes nothing but on the growths that glow: the nearest of those still standing.
        SceneObject* nearest = nullptr;
        for (const Ref<EnemyCollider>& part : saw->listAttackCol) {
            EnemyCollider* growth = part.TryGet();
            Collider* body = growth ? growth->collider.TryGet() : nullptr;
            if (!body || !body->Enabled() || growth->curHp <= 0) continue;
            if (!nearest || glm::distance(growth->Owner().Position(), eye) < glm::distance(nearest->Position(), eye))
                nearest = &growth->Owner();
        }
        if (nearest) return OpenPartOf(*nearest, eye);
    }
    if (auto* giant = dynamic_cast<EnemyHuge*>(&target)) {
        if (giant->inHurtIdle) {
            if (SceneObject* core = giant->Owner().FindDeep(kGiantCore)) return OpenPartOf(*core, eye);
        }
        // Slowed for its beat, it takes nothing but on the key points that glow on its limbs.
        SceneObject* nearest = nullptr;
        for (const Ref<HugeEnemySpecialCollider>& point : giant->keyPoints) {
            HugeEnemySpecialCollider* glowing = point.TryGet();
            if (!glowing || !glowing->IsEnable()) continue;
            if (!nearest || glm::distance(glowing->Owner().Position(), eye) < glm::distance(nearest->Position(), eye))
                nearest = &glowing->Owner();
        }
        if (nearest) return OpenPartOf(*nearest, eye);
    }
    reach = 0;
    SceneObject* bone = target.aimBone.TryGet();
    return bone ? bone->Position() : target.Owner().Position() + kChestHeight;
}

void StageBot::Snipe(GameScene& scene) {
    Player& hero = *scene.player;
    fingers_.Keep(hero.inputController.TryGet());
    if (!fingers_.Landed()) {
        fingers_.Land();
        return;
    }
    BaseEnemy* target = NearestEnemy(scene);
    if (!target) {
        fingers_.Turn(Vec2(0));
        return;
    }
    SceneObject* bone = target->aimBone.TryGet();
    Vec2 error = TurnToward(scene, bone ? bone->Position() : target->Owner().Position() + kChestHeight);
    // The scope's button opens the scope on the first press and fires on the next ones: a press of one frame,
    // once a second while aimed.
    const double now = Time::RealNow();
    const bool aimed = std::abs(error.x) < kAimedDegrees && std::abs(error.y) < kAimedDegrees;
    const bool press = aimed && now - lastScopeTap_ > kScopeTapSeconds;
    if (press) lastScopeTap_ = now;
    fingers_.Fire(press, WidgetOn(kBattlePage, kScopeFireButton));
}

bool StageBot::WayClear(const Vec3& from, const Vec3& to) {
    // The player walks on the navigation mesh: the way is clear when the mesh's own path takes no bend.
    NavPath path;
    return Navigation::CalculatePath(from, to, kAllNavAreas, path) && path.corners.size() <= 2;
}

bool StageBot::Behind(const Vec3& eye, const Vec3& point) {
    constexpr uint32_t kWalls = 1u << 28;
    RaycastHit hit;
    return Physics::Linecast(eye, point, hit, kWalls, false);
}

std::string StageBot::Picture(GameScene* scene) const {
    if (!scene) return "no battle";
    // The health the enemies have left belongs to the picture: a long fight with a boss changes it, not the kills.
    float health = 0;
    for (const Ref<BaseEnemy>& enemy : scene->GetEnemys()) {
        if (const BaseEnemy* alive = enemy.TryGet()) health += std::max(0.0f, alive->HP());
    }
    std::string picture =
        fmt::format("state {} mode {} kills {} enemies {} health {}", static_cast<int>(scene->PlayingState()),
                    static_cast<int>(scene->GetGameMode()), kills_, scene->EnemyCount(), std::round(health));
    if (Player* hero = scene->player.TryGet()) {
        Vec3 at = glm::round(hero->Owner().Position());
        picture += fmt::format(" player at {},{},{}", at.x, at.y, at.z);
    }
    Process* process = Process::Instance();
    if (Task* task = process ? process->GetCurrentTask() : nullptr) {
        picture += fmt::format(" task {} {}", NameOf(task->Type), NameOf(task->State));
        // So does what the targets to shoot down have left: a long fight with a nest changes it.
        float endurance = 0;
        for (const Ref<SceneObject>& point : task->CollectTargetPoints()) {
            const TaskTrigger* target = point ? point->GetComponent<TaskTrigger>() : nullptr;
            if (target && target->Type == TaskTriggerType::HITABLE) endurance += target->GetEndurance();
        }
        if (endurance > 0) picture += fmt::format(" targets {}", std::round(endurance));
    }
    return picture;
}

}  // namespace mortwake
