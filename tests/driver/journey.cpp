#include "driver/journey.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/ui_manager.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/player/player_data.h"
#include "data/player/player_data_system.h"
#include "data/stages/stage_data.h"
#include "data/stages/stage_data_system.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_data_system.h"
#include "data/weapon/weapon_part_data.h"
#include "driver/driver.h"
#include "engine/core/clock.h"
#include "engine/core/date_time.h"
#include "engine/core/enum_info.h"
#include "engine/core/fault.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "sdk/manager/sdk_manager.h"

namespace mortwake {

namespace {

constexpr const char* kMainPage = "MainPage";
constexpr const char* kWeaponPage = "WeaponPage";
constexpr const char* kTopBar = "TopBar";
constexpr const char* kRelivePage = "RelivePage";
constexpr double kTapSeconds = 20;    ///< Of the run, for a page's button to show.
constexpr double kPageSeconds = 1;    ///< Of the game, for a page to open or redraw after a tap.
constexpr double kTickSeconds = 1.5;  ///< Of the game: a page's once-a-second clock has ticked after this.
constexpr int kMostUpgrades = 60;     ///< Levels bought in one visit, a bound on a loop that should end sooner.
constexpr int kMostClaims = 12;       ///< Claims tapped in one pop-up.
/// The advert position of a part upgrade's skip (the part box offers it while the day's videos last).
constexpr int kSkipAdvert = -6;

bool Lost(const StageResult& result) {
    return result.problem.rfind("lost:", 0) == 0;
}

/// Every shown object of that name below `root`, in tree order.
void ShownNamed(SceneObject& root, const std::string& name, std::vector<SceneObject*>& found) {
    for (int i = 0; i < root.ChildCount(); ++i) {
        SceneObject* child = root.Child(i);
        if (!child->ActiveInHierarchy()) continue;
        if (child->Name() == name) found.push_back(child);
        ShownNamed(*child, name, found);
    }
}

}  // namespace

Journey::Journey(Driver& driver, Options options) : driver_(driver), options_(options), bot_(driver, options.bot) {
    std::vector<int> playable = StageBot::PlayableStages();
    const size_t wanted = static_cast<size_t>(std::max(0, options_.stages));
    road_.assign(playable.begin(), playable.begin() + static_cast<std::ptrdiff_t>(std::min(wanted, playable.size())));
}

int Journey::NextStage() const {
    for (int id : road_) {
        const StageData* stage = StageDataSystem::GetData(id);
        if (stage && stage->saveData.clearState != StageState::Clear) return id;
    }
    return 0;
}

Json Journey::Run() {
    const DateTime started = Clock::Now();
    Json summary = Json::MakeObject();
    std::string problem;
    int reached = 0;
    int lossesInRow = 0;
    Need need = Need::None;
    if (static_cast<int>(road_.size()) < options_.stages)
        problem = fmt::format("only {} story stages have a level to play", road_.size());
    while (problem.empty()) {
        const int next = NextStage();
        if (next == 0) break;
        // The first battle of a fresh save comes by itself after the intro; every later one starts at the main
        // page, where a player collects what waits and goes to the armoury when the last battle asks for it.
        if (battles_ > 0) {
            ClaimWhatWaits();
            if (need != Need::None) {
                const int bought = Upgrade(problem);
                if (!problem.empty()) break;
                if (need == Need::Refused && bought == 0) {
                    problem = fmt::format("stage {} asks for a stronger gun and nothing more can be bought", next);
                    break;
                }
            }
        }
        StageResult result = Battle(next);
        ++battles_;
        Print(result, need);
        if (result.won) {
            reached = next;
            lossesInRow = 0;
            const StageData* stage = StageDataSystem::GetData(next);
            const bool allStars =
                stage && std::ranges::all_of(stage->saveData.targetIDIsPass, [](int met) { return met != 0; });
            need = allStars ? Need::None : Need::Stars;
            continue;
        }
        if (result.refused) {
            ++refusals_;
            need = Need::Refused;
            if (!BackToMain(problem)) break;
            continue;
        }
        if (!Lost(result) || result.faults > 0) {
            problem = fmt::format("stage {}: {}", next, result.problem);
            break;
        }
        ++losses_;
        need = Need::Lost;
        if (++lossesInRow >= options_.losses) {
            problem = fmt::format("stage {} was lost {} times in a row", next, lossesInRow);
            break;
        }
    }
    const bool arrived = problem.empty() && !road_.empty() && reached == road_.back();
    summary.Set("ok", arrived);
    if (!problem.empty()) summary.Set("problem", problem);
    summary.Set("reached", reached);
    summary.Set("battles", battles_);
    summary.Set("days", std::round(Clock::Now().TotalSecondsSince(started) / 86400 * 100) / 100);
    summary.Set("losses", losses_);
    summary.Set("refusals", refusals_);
    summary.Set("levelsBought", levelsBought_);
    summary.Set("claims", claims_);
    summary.Set("coins", ConsumeDataSystem::GetCount(ConsumeType::Coin));
    summary.Set("diamonds", ConsumeDataSystem::GetCount(ConsumeType::Diamond));
    if (const WeaponBaseData* gun = WeaponDataSystem::GetData(PlayerDataSystem::Player().fristWeaponID)) {
        summary.Set("gun", gun->name);
        summary.Set("fightPower", gun->GetFightPower(false, false));
    }
    return summary;
}

StageResult Journey::Battle(int stageId) {
    StageResult result = bot_.Play(stageId);
    // A death leaves the revive page up; the player declines it and goes back through the settlement.
    if (!result.won && bot_.ShownPage(kRelivePage)) GiveUp(result);
    return result;
}

bool Journey::GiveUp(StageResult& result) {
    std::string problem;
    if (!bot_.TapPathWhenShown(kRelivePage, "Panel/Buttons/GiveUp", kTapSeconds, problem)) {
        result.problem += "; " + problem;
        return false;
    }
    const double until = Time::RealNow() + kTapSeconds;
    while (Time::RealNow() < until && bot_.ShownPage(kRelivePage)) bot_.Frame();
    StageResult settled;
    if (!bot_.Settle(settled) && !bot_.ShownPage(kMainPage)) {
        result.problem = "lost, and " + settled.problem;
        return false;
    }
    return true;
}

bool Journey::BackToMain(std::string& problem) {
    const double until = Time::RealNow() + kTapSeconds;
    while (Time::RealNow() < until && !bot_.ShownPage(kMainPage)) {
        std::string ignored;
        if (SceneObject* back = bot_.WidgetOn(kTopBar, "Back")) driver_.Tap(*back, &ignored);
        driver_.Wait(kPageSeconds);
    }
    if (bot_.ShownPage(kMainPage)) return true;
    problem = "the top bar's back button did not lead to the main page";
    return false;
}

void Journey::ClaimWhatWaits() {
    bot_.DismissPushedPopups();
    Claim(kMainPage, "Daily/SignIn", "DailyAwardPop", {"Plain"});
    Claim(kTopBar, "Bar/Mail", "MailPage", {"GetAll"});
    Claim(kMainPage, "Daily/Achieve", "AchievementPop", {"Get"});
    Claim(kMainPage, "Daily/Task", "DailyTaskPop", {"Get"});
    bot_.DismissPushedPopups();
}

void Journey::Claim(const std::string& page, const std::string& opener, const std::string& pop,
                    const std::vector<std::string>& claims) {
    // The red mark on the button says something waits there.
    SceneObject* shown = bot_.ShownPage(page);
    SceneObject* button = shown ? shown->Find(opener) : nullptr;
    if (!button || !button->ActiveInHierarchy()) return;
    bool marked = false;
    for (const char* mark : {"Tip", "Badge"}) {
        SceneObject* dot = button->Find(mark);
        marked = marked || (dot && dot->ActiveInHierarchy());
    }
    if (!marked) return;
    std::string error;
    if (!driver_.Tap(*button, &error)) return;
    driver_.Wait(kPageSeconds);
    for (int tapped = 0; tapped < kMostClaims; ++tapped) {
        SceneObject* open = bot_.ShownPage(pop);
        if (!open) break;
        std::vector<SceneObject*> found;
        for (const std::string& claim : claims) ShownNamed(*open, claim, found);
        bool claimed = false;
        for (SceneObject* candidate : found) {
            if (driver_.Tap(*candidate, &error)) {
                claimed = true;
                ++claims_;
                break;
            }
        }
        if (!claimed) break;
        // The award that shows what was given covers the pop-up until it is dismissed.
        driver_.Wait(kPageSeconds);
        bot_.DismissPushedPopups();
        if (SceneObject* award = bot_.WidgetOn("AwardPop", "Hint")) driver_.Tap(*award, &error);
        driver_.Wait(kPageSeconds);
    }
    // Back closes the pop-up, and whatever award still covers it first.
    for (int i = 0; i < 3 && !bot_.WidgetOn(page, opener.substr(opener.rfind('/') + 1)); ++i) {
        driver_.Key(Key::Escape, true);
        driver_.Step();
        driver_.Step();
        driver_.Key(Key::Escape, false);
        driver_.Wait(kPageSeconds);
    }
}

WeaponPartData* Journey::CheapestPart(const WeaponBaseData& gun) {
    WeaponPartData* cheapest = nullptr;
    for (WeaponPartData* part : gun.partsData) {
        if (!part || part->CheckIsMax() || part->saveData.state == WeaponPartState::Making) continue;
        const auto currency = static_cast<ConsumeType>(part->LVUpType());
        if (ConsumeDataSystem::GetCount(currency) < part->LVUpPrice()) continue;
        if (!cheapest || part->LVUpPrice() < cheapest->LVUpPrice()) cheapest = part;
    }
    return cheapest;
}

int Journey::Upgrade(std::string& problem) {
    WeaponBaseData* gun = WeaponDataSystem::GetData(PlayerDataSystem::Player().fristWeaponID);
    if (!gun || !CheapestPart(*gun)) return 0;
    bot_.DismissPushedPopups();
    // The main page's weapon button, the carried gun's entry in the list, its parts view.
    const std::string list = "Up/List/";
    if (!bot_.TapWhenShown(kMainPage, "Weapon", kTapSeconds, problem) ||
        !bot_.TapPathWhenShown(kWeaponPage, list + "Strip/Content/" + gun->name + "/Hit", kTapSeconds, problem) ||
        !bot_.TapPathWhenShown(kWeaponPage, list + "Info/Buttons/Parts", kTapSeconds, problem))
        return 0;
    driver_.Wait(kPageSeconds);
    int bought = 0;
    while (bought < kMostUpgrades) {
        WeaponPartData* part = CheapestPart(*gun);
        if (!part) break;
        const int level = part->saveData.level;
        const std::string entry = "Up/Parts/Entries/Part" + text::EnumName(part->partType);
        if (!bot_.TapPathWhenShown(kWeaponPage, entry, kTapSeconds, problem) ||
            !bot_.TapPathWhenShown(kWeaponPage, "Up/Parts/Owned/Detail/Actions/Upgrade", kTapSeconds, problem))
            break;
        driver_.Wait(kPageSeconds);
        if (part->saveData.state == WeaponPartState::Making) FinishUpgrade(*part);
        if (part->saveData.level <= level) {
            problem = fmt::format("the upgrade of {}'s {} did not raise its level", gun->name,
                                  text::EnumName(part->partType));
            break;
        }
        ++bought;
    }
    levelsBought_ += bought;
    std::fprintf(stderr, "journey: %d part levels bought for %s, fight power %d, %d coins left\n", bought,
                 gun->name.c_str(), gun->GetFightPower(false, false), ConsumeDataSystem::GetCount(ConsumeType::Coin));
    std::string back;
    if (!BackToMain(back) && problem.empty()) problem = back;
    return bought;
}

void Journey::FinishUpgrade(WeaponPartData& part) {
    SDKManager* sdk = SDKManager::Instance();
    std::string ignored;
    if (sdk && sdk->GetADSNum(kSkipAdvert) > 0 &&
        bot_.TapPathWhenShown(kWeaponPage, "Up/Parts/Owned/Detail/Actions/Skip", kTapSeconds, ignored)) {
        // The advert's card stands until its skip button may be pressed; the bot's frames press it.
        for (double waited = 0; waited < kTapSeconds && part.saveData.state == WeaponPartState::Making;
             waited += driver_.StepSeconds())
            bot_.Frame();
    }
    if (part.saveData.state != WeaponPartState::Making) return;
    // No video left today: the player leaves the game until the upgrade's time has run out.
    driver_.AdvanceClock(part.GetUpTime() + 1);
    driver_.Wait(kTickSeconds);
}

void Journey::Print(const StageResult& result, Need need) const {
    Json line = result.Line();
    static constexpr const char* kWhy[] = {"", "refused", "lost", "stars"};
    if (need != Need::None) line.Set("after", kWhy[static_cast<int>(need)]);
    std::puts(line.Dump().c_str());
    std::fflush(stdout);
}

}  // namespace mortwake
