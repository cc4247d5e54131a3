#include "driver/journey.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/items/debris_system.h"
#include "data/player/player_data.h"
#include "data/player/player_data_system.h"
#include "data/stages/stage_data.h"
#include "data/stages/stage_data_system.h"
#include "data/store/store_data.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_data_system.h"
#include "data/weapon/weapon_part_data.h"
#include "desktop/local_publisher.h"
#include "desktop/widgets.h"
#include "driver/driver.h"
#include "engine/core/clock.h"
#include "engine/core/date_time.h"
#include "engine/core/text.h"
#include "engine/platform/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "menu/store/box_item.h"
#include "sdk/manager/sdk_manager.h"

namespace mortwake {

namespace {

constexpr const char* kMainPage = "MainPage";
constexpr const char* kWeaponPage = "WeaponPage";
constexpr const char* kTopBar = "TopBar";
constexpr const char* kRelivePage = "RelivePage";
constexpr const char* kStarUpPop = "WeaponStarUpPop";
constexpr const char* kMadePop = "WeaponMadePop";
constexpr const char* kStorePage = "StorePage";
constexpr int kMostBoxes = 5;         ///< Of one kind, opened in one visit.
constexpr double kTapSeconds = 20;    ///< Of the run, for a page's button to show.
constexpr double kPageSeconds = 1;    ///< Of the game, for a page to open or redraw after a tap.
constexpr double kTickSeconds = 1.5;  ///< Of the game: a page's once-a-second clock has ticked after this.
constexpr int kMostUpgrades = 60;     ///< Levels bought in one visit, a bound on a loop that should end sooner.
constexpr int kMostClaims = 12;       ///< Claims tapped in one pop-up.
constexpr int kTapsPerClaim = 3;      ///< Presses of one claim's button.
/// Losses in a row, with nothing left to buy, after which a won stage is played again for its coins.
constexpr int kLossesBeforeReplays = 2;
/// The advert position of a part upgrade's skip (the part box offers it while the day's videos last).
constexpr int kSkipAdvert = -6;

template <typename T>
T LevelEntry(const std::vector<T>& values, int level) {
    return level >= 0 && level < static_cast<int>(values.size()) ? values.at(static_cast<size_t>(level)) : T{};
}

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
    int replaysInRow = 0;
    while (problem.empty()) {
        const int next = NextStage();
        if (next == 0) break;
        int play = next;
        // The first battle of a fresh save comes by itself after the intro; every later one starts at the main
        // page, where a player collects what waits and goes to the armoury when the last battle asks for it.
        if (battles_ > 0) {
            ClaimWhatWaits();
            Photograph("menu");
            if (need != Need::None) {
                int bought = Rearm(problem);
                if (problem.empty()) bought += Upgrade(problem);
                // With the coins' worth spent, the store's boxes may hold the debris of the next star.
                if (problem.empty() && Capped(*CarriedGun()) && OpenBoxes(problem) > 0 && problem.empty())
                    bought += Rearm(problem) + (problem.empty() ? Upgrade(problem) : 0);
                if (!problem.empty()) break;
                // Short of the price of a part that would help, a player earns it by winning a stage again; with
                // every part at its cap, coins buy nothing more, and a refused stage is the end of the road.
                const bool stuck = bought == 0 && (need == Need::Refused ||
                                                   (need == Need::Lost && lossesInRow >= kLossesBeforeReplays));
                const WeaponBaseData* gun = CarriedGun();
                const bool coinsWouldHelp = gun && !gun->CheckPartsIsAllMax();
                if (stuck && coinsWouldHelp && reached > 0 && replaysInRow < options_.replays) {
                    ++replaysInRow;
                    play = reached;
                } else if (stuck && need == Need::Refused) {
                    problem = fmt::format("stage {} asks for a stronger gun and nothing more can be bought{}", next,
                                          replaysInRow > 0 ? fmt::format(" after {} replays", replaysInRow) : "");
                    break;
                }
            }
        }
        StageResult result = Battle(play);
        if (!result.refused) ++battles_;
        Print(result, need);
        if (result.won && play != next) {
            ++replays_;
            continue;  // the next stage's need still stands
        }
        if (result.won) {
            reached = next;
            lossesInRow = 0;
            replaysInRow = 0;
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
        // A battle that goes nowhere is left through the pause pop-up and played again, as a player leaves it.
        const bool stuck = result.timedOut || result.problem.rfind("stalled", 0) == 0;
        std::string left;
        if (stuck && result.faults == 0 && Abandon(left)) {
            ++abandoned_;
        } else if (!Lost(result) || result.faults > 0) {
            problem = fmt::format("stage {}: {}", play, result.problem);
            if (!left.empty()) problem += "; then " + left;
            break;
        } else {
            ++losses_;
        }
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
    constexpr double kDaySeconds = 86400;
    auto days = [](double seconds) { return std::round(seconds / kDaySeconds * 100) / 100; };
    summary.Set("days", days(Clock::Now().TotalSecondsSince(started)));
    summary.Set("daysWaited", days(driver_.ClockMoved()));
    summary.Set("losses", losses_);
    summary.Set("refusals", refusals_);
    summary.Set("abandoned", abandoned_);
    summary.Set("replays", replays_);
    summary.Set("levelsBought", levelsBought_);
    summary.Set("starsBought", starsBought_);
    summary.Set("breakThroughs", breakThroughs_);
    summary.Set("boxesOpened", boxesOpened_);
    summary.Set("gunsMade", gunsMade_);
    summary.Set("gunsEquipped", gunsEquipped_);
    summary.Set("claims", claims_);
    summary.Set("coinsSpent", coinsSpent_);
    summary.Set("coinsLeft", ConsumeDataSystem::GetCount(ConsumeType::Coin));
    summary.Set("diamonds", ConsumeDataSystem::GetCount(ConsumeType::Diamond));
    if (const WeaponBaseData* gun = WeaponDataSystem::GetData(PlayerDataSystem::Player().fristWeaponID)) {
        summary.Set("gun", gun->name);
        summary.Set("fightPower", gun->GetFightPower(false, false));
        summary.Set("partsAtCap", gun->CheckPartsIsAllMax());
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

bool Journey::Abandon(std::string& problem) {
    bot_.Frame();
    if (!bot_.TapWhenShown("FightingPage", "PauseButton", kTapSeconds, problem) ||
        !bot_.TapPathWhenShown("PausePop", "Panel/Buttons/Exit", kTapSeconds, problem))
        return false;
    // The loading page takes the player back to the page the battle was started from.
    constexpr double kLeaveSeconds = 60;
    const double until = Time::RealNow() + kLeaveSeconds;
    while (Time::RealNow() < until && !bot_.ShownPage(kMainPage) && !bot_.ShownPage("MapPage")) bot_.Frame();
    return BackToMain(problem);
}

bool Journey::BackToMain(std::string& problem) {
    // The top bar's back button, or the phone's when a pop-up or an advert's card covers it.
    const double until = Time::RealNow() + kTapSeconds;
    std::string error = "nothing answered";
    while (Time::RealNow() < until && !bot_.ShownPage(kMainPage)) {
        bot_.Frame();
        SceneObject* back = bot_.WidgetOn(kTopBar, "Back");
        if (!back || !driver_.Tap(*back, &error)) PressBack();
        driver_.Wait(kPageSeconds);
    }
    if (bot_.ShownPage(kMainPage)) return true;
    problem = "the back buttons did not lead to the main page: " + error;
    return false;
}

void Journey::PressBack() {
    // A key reaches the game in the frame after it is given.
    driver_.Key(Key::Escape, true);
    driver_.Step();
    driver_.Step();
    driver_.Key(Key::Escape, false);
    driver_.Step();
}

void Journey::ClaimWhatWaits() {
    bot_.DismissPushedPopups();
    Claim(kMainPage, "Daily/SignIn", "DailyAwardPop", {"Plain"});
    Claim(kTopBar, "Bar/Mail", "MailPage", {"GetAll"});
    Claim(kMainPage, "Daily/Achieve", "AchievementPop", {"Get"});
    Claim(kMainPage, "Daily/Task", "DailyTaskPop", {"Get", "Ads"});
    Claim(kMainPage, "Daily/Video", "AdsTaskPop", {"Watch"});
    // The gift offers pay a gun for a few days' videos.
    Claim(kMainPage, "Offers/GiftAK47", "RecommendVideoGiftPop", {"Watch"});
    Claim(kMainPage, "Offers/Gift98K", "RecommendVideoGiftPop", {"Watch"});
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
    std::vector<const SceneObject*> tapped;
    for (int round = 0; round < kMostClaims; ++round) {
        SceneObject* open = bot_.ShownPage(pop);
        if (!open) break;
        std::vector<SceneObject*> found;
        for (const std::string& claim : claims) ShownNamed(*open, claim, found);
        bool claimed = false;
        for (SceneObject* candidate : found) {
            // A greyed button claims nothing, and a button that goes on answering (a task's video, which counts
            // towards it) is pressed a few times at most.
            const auto* button = candidate->GetComponent<Button>();
            if (!button || !button->Interactable() || std::ranges::count(tapped, candidate) >= kTapsPerClaim) continue;
            if (driver_.Tap(*candidate, &error)) {
                tapped.push_back(candidate);
                claimed = true;
                ++claims_;
                break;
            }
        }
        if (!claimed) break;
        // An advert's card may come first; the award that shows what was given covers the pop-up until it is
        // dismissed.
        AfterAdvert();
        DismissAwards();
    }
    // Back closes the pop-up, and whatever award still covers it first.
    for (int i = 0; i < 3 && !bot_.WidgetOn(page, opener.substr(opener.rfind('/') + 1)); ++i) {
        PressBack();
        driver_.Wait(kPageSeconds);
    }
}

void Journey::DismissAwards() {
    // An award is a system pop-up over the one that paid it; a tap away closes it and leaves that one open.
    constexpr int kMostAwards = 4;
    for (int i = 0; i < kMostAwards && bot_.ShownPage("AwardPop"); ++i) {
        std::string error;
        SceneObject* hint = bot_.WidgetOn("AwardPop", "Hint");
        if (!hint || !driver_.Tap(*hint, &error)) PressBack();
        driver_.Wait(kPageSeconds);
    }
}

void Journey::AfterAdvert() {
    bot_.Frame();
    WaitOutAdvert();
    driver_.Wait(kPageSeconds);
}

void Journey::WaitOutAdvert() {
    // The stand-in advert's card stays a few seconds before its skip button takes a press; the bot's frames
    // press it.
    constexpr double kAdvertSeconds = 6;
    const double until = Time::Now() + kAdvertSeconds;
    auto showing = [this] {
        const SceneObject* card = driver_.GetWorld().Find(LocalAdvertCard::kObjectName);
        return card && card->ActiveInHierarchy();
    };
    while (Time::Now() < until && showing()) bot_.Frame();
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

bool Journey::CanStarUp(const WeaponBaseData& gun) {
    return !gun.CheckWeaponStarIsMax() &&
           DebrisSystem::GetCount(gun.debrisID) >= LevelEntry(gun.upStarNeedNum, gun.saveData.starLevel);
}

bool Journey::CanBreakThrough(const WeaponBaseData& gun) {
    const int stage = gun.saveData.tuPo;
    if (!gun.CheckPartsIsAllMax() || stage >= gun.TopStar()) return false;
    const auto currency = static_cast<ConsumeType>(LevelEntry(gun.starsUpPriceType, stage));
    return DebrisSystem::GetCount(gun.starsUpDebrisID) >= LevelEntry(gun.starsUpDebrisCount, stage) &&
           ConsumeDataSystem::GetCount(currency) >= LevelEntry(gun.starsUpPrice, stage);
}

int Journey::Upgrade(std::string& problem) {
    WeaponBaseData* gun = CarriedGun();
    if (!gun || (!CanStarUp(*gun) && !CheapestPart(*gun) && !CanBreakThrough(*gun))) return 0;
    bot_.DismissPushedPopups();
    // The main page's weapon button, the carried gun's entry in the list.
    const std::string list = "Up/List/";
    if (!bot_.TapWhenShown(kMainPage, "Weapon", kTapSeconds, problem) ||
        !TapInScroll(kWeaponPage, list + "Strip/Content/" + gun->name + "/Hit", problem))
        return 0;
    driver_.Wait(kPageSeconds);
    int bought = 0;
    // Stars first: each raises the gun's base power and what its parts may reach.
    while (problem.empty() && CanStarUp(*gun)) {
        const int star = gun->saveData.starLevel;
        if (!bot_.TapPathWhenShown(kWeaponPage, list + "Info/Buttons/StarUp", kTapSeconds, problem) ||
            !bot_.TapPathWhenShown(kStarUpPop, "Panel/Actions/StarUp", kTapSeconds, problem))
            break;
        driver_.Wait(kPageSeconds);
        if (gun->saveData.starLevel <= star) problem = fmt::format("the star-up of {} did not take", gun->name);
        ++starsBought_;
        ++bought;
    }
    if (problem.empty() && bot_.TapPathWhenShown(kWeaponPage, list + "Info/Buttons/Parts", kTapSeconds, problem))
        driver_.Wait(kPageSeconds);
    while (problem.empty() && bought < kMostUpgrades) {
        WeaponPartData* part = CheapestPart(*gun);
        if (!part && CanBreakThrough(*gun)) {
            // Every part at its cap: the break-through lifts the caps.
            const int stage = gun->saveData.tuPo;
            const int coins = ConsumeDataSystem::GetCount(ConsumeType::Coin);
            if (!bot_.TapPathWhenShown(kWeaponPage, "Up/Parts/Owned/BreakThrough", kTapSeconds, problem) ||
                !bot_.TapPathWhenShown(kStarUpPop, "Panel/Actions/BreakThrough", kTapSeconds, problem))
                break;
            driver_.Wait(kPageSeconds);
            if (gun->saveData.tuPo <= stage) problem = fmt::format("the break-through of {} did not take", gun->name);
            ++breakThroughs_;
            ++bought;
            Paid(coins);
            continue;
        }
        if (!part) break;
        const int level = part->saveData.level;
        const int coins = ConsumeDataSystem::GetCount(ConsumeType::Coin);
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
        ++levelsBought_;
        ++bought;
        Paid(coins);
    }
    Photograph("armoury");
    std::fprintf(stderr, "journey: %s at star %d, break-through %d, fight power %d; %d coins left\n", gun->name.c_str(),
                 gun->saveData.starLevel, gun->saveData.tuPo, gun->GetFightPower(false, false),
                 ConsumeDataSystem::GetCount(ConsumeType::Coin));
    std::string back;
    if (!BackToMain(back) && problem.empty()) problem = back;
    return bought;
}

bool Journey::Owned(const WeaponBaseData& gun) {
    return gun.saveData.state == WeaponDataState::Normal || gun.saveData.state == WeaponDataState::Updating;
}

bool Journey::Capped(const WeaponBaseData& gun) {
    return !CanStarUp(gun) && !CheapestPart(gun) && !CanBreakThrough(gun);
}

WeaponBaseData* Journey::BetterGun(const WeaponBaseData& carried, bool owned) {
    // Stronger now, or, once the carried gun can be raised no further with what the save holds, able to grow
    // further than it. The sniper rifles keep to their own slot.
    const int power = carried.GetFightPower(false, false);
    const int ceiling = carried.GetFightPower(true, false);
    const bool capped = Capped(carried);
    WeaponBaseData* best = nullptr;
    for (const auto& row : WeaponDataSystem::WeaponDatas()) {
        WeaponBaseData& gun = *row;
        if (&gun == &carried || gun.weaponType == WeaponType::Sniper || Owned(gun) != owned) continue;
        if (!owned) {
            // Only a gun with debris of its own is made on the crafting tab.
            const bool makeable = gun.saveData.state == WeaponDataState::Lock && gun.requireDebrisNum > 0 &&
                                  DebrisSystem::GetCount(gun.debrisID) >= gun.requireDebrisNum &&
                                  ConsumeDataSystem::GetCount(static_cast<ConsumeType>(gun.buyType)) >= gun.buyPrice;
            if (!makeable) continue;
        }
        const bool stronger = gun.GetFightPower(false, false) > power;
        const bool grows = capped && gun.GetFightPower(true, false) > ceiling;
        if (!stronger && !grows) continue;
        if (!best || gun.GetFightPower(true, false) > best->GetFightPower(true, false)) best = &gun;
    }
    return best;
}

int Journey::Rearm(std::string& problem) {
    WeaponBaseData* carried = WeaponDataSystem::GetData(PlayerDataSystem::Player().fristWeaponID);
    if (!carried) return 0;
    WeaponBaseData* made = BetterGun(*carried, false);
    WeaponBaseData* choice = BetterGun(*carried, true);
    if (!made && !choice) return 0;
    bot_.DismissPushedPopups();
    if (!bot_.TapWhenShown(kMainPage, "Weapon", kTapSeconds, problem)) return 0;
    driver_.Wait(kPageSeconds);
    int steps = 0;
    if (made && Make(*made, problem)) {
        ++steps;
        // The gun just made may beat an owned one chosen before it.
        choice = BetterGun(*carried, true);
    }
    if (problem.empty() && choice && Equip(*choice, problem)) ++steps;
    std::string back;
    if (!BackToMain(back) && problem.empty()) problem = back;
    return steps;
}

bool Journey::Make(WeaponBaseData& gun, std::string& problem) {
    // The crafting tab's cell of the gun opens its pop-up; the making runs on a timer, which an advert or the
    // calendar ends, and the cell ends it once its time is out.
    const std::string cell = "Made/Grid/Content/" + gun.name + "/Hit";
    const int coins = ConsumeDataSystem::GetCount(ConsumeType::Coin);
    if (!bot_.TapPathWhenShown(kWeaponPage, "Tabs/Made", kTapSeconds, problem) ||
        !TapInScroll(kWeaponPage, cell, problem) ||
        !bot_.TapPathWhenShown(kMadePop, "Panel/Make", kTapSeconds, problem))
        return false;
    driver_.Wait(kPageSeconds);
    if (gun.saveData.state != WeaponDataState::Making) {
        problem = fmt::format("the making of {} did not start", gun.name);
        return false;
    }
    std::string ignored;
    bot_.TapPathWhenShown(kMadePop, "Panel/Close", kTapSeconds, ignored);
    driver_.AdvanceClock(gun.produceTime + 1);
    driver_.Wait(kTickSeconds);
    if (gun.saveData.state == WeaponDataState::Making && !TapInScroll(kWeaponPage, cell, problem)) return false;
    driver_.Wait(kPageSeconds);
    bot_.DismissPushedPopups();
    if (bot_.ShownPage(kMadePop)) bot_.TapPathWhenShown(kMadePop, "Panel/Close", kTapSeconds, ignored);
    if (!Owned(gun)) {
        problem = fmt::format("the making of {} never ended", gun.name);
        return false;
    }
    Photograph("made");
    ++gunsMade_;
    Paid(coins);
    std::fprintf(stderr, "journey: made %s\n", gun.name.c_str());
    return bot_.TapPathWhenShown(kWeaponPage, "Tabs/Upgrade", kTapSeconds, problem);
}

bool Journey::Equip(WeaponBaseData& gun, std::string& problem) {
    const std::string list = "Up/List/";
    if (!TapInScroll(kWeaponPage, list + "Strip/Content/" + gun.name + "/Hit", problem) ||
        !bot_.TapPathWhenShown(kWeaponPage, list + "Info/Buttons/Equip", kTapSeconds, problem) ||
        !bot_.TapPathWhenShown(kWeaponPage, list + "Info/Slots/First", kTapSeconds, problem))
        return false;
    driver_.Wait(kPageSeconds);
    if (PlayerDataSystem::Player().fristWeaponID != gun.itemID) {
        problem = fmt::format("the weapon page did not put {} into the first slot", gun.name);
        return false;
    }
    ++gunsEquipped_;
    std::fprintf(stderr, "journey: carries %s, fight power %d\n", gun.name.c_str(), gun.GetFightPower(false, false));
    return true;
}

bool Journey::TapInScroll(const std::string& page, const std::string& path, std::string& problem) {
    // An entry beyond the strip's edge is dragged into view by a finger on the strip, a step at a time.
    constexpr int kDrags = 12;
    constexpr float kDragPixels = 240;
    constexpr int kDragFrames = 10;
    constexpr int kDragFinger = 24;
    std::string why;  // the last reason it could not, kept until it can
    for (int drag = 0; drag <= kDrags; ++drag) {
        WaitOutAdvert();  // an advert between pages covers them all
        // The page may still be opening.
        auto find = [&]() -> SceneObject* {
            SceneObject* shown = bot_.ShownPage(page);
            SceneObject* found = shown ? shown->Find(path) : nullptr;
            return found && found->ActiveInHierarchy() ? found : nullptr;
        };
        const double until = Time::RealNow() + kTapSeconds;
        while (!find() && Time::RealNow() < until) bot_.Frame();
        SceneObject* entry = find();
        if (!entry) {
            why = "it never showed";
            break;
        }
        std::string error;
        if (driver_.Tap(*entry, &error)) return true;
        SceneObject* view = entry->Parent();
        while (view && !view->GetComponent<ScrollView>()) view = view->Parent();
        auto seen = view ? Widgets::ScreenRect(*view) : std::nullopt;
        auto at = Widgets::ScreenRect(*entry);
        if (!seen || !at) break;
        const Vec2 middle = (seen->first + seen->second) * 0.5f;
        const Vec2 target = (at->first + at->second) * 0.5f;
        // Something over the list takes the finger first: a fade between pages is waited out, and a gun's
        // close-up card that stays is put away by a tap on it.
        std::string covered;
        if (!Widgets::TapPointOf(driver_.GetWorld(), *view, &covered)) {
            if (why == covered) {
                driver_.Touch(kDragFinger, Input::TouchAction::Down, middle);
                driver_.Step();
                driver_.Touch(kDragFinger, Input::TouchAction::Up, middle);
            }
            driver_.Wait(kPageSeconds);
            why = covered;
            continue;
        }
        const Vec2 away = middle - target;
        Vec2 move = std::abs(away.x) > std::abs(away.y) ? Vec2(std::clamp(away.x, -kDragPixels, kDragPixels), 0)
                                                        : Vec2(0, std::clamp(away.y, -kDragPixels, kDragPixels));
        driver_.Touch(kDragFinger, Input::TouchAction::Down, middle);
        driver_.Step();
        for (int i = 1; i <= kDragFrames; ++i) {
            driver_.Touch(kDragFinger, Input::TouchAction::Move, middle + move * (static_cast<float>(i) / kDragFrames));
            driver_.Step();
        }
        driver_.Touch(kDragFinger, Input::TouchAction::Up, middle + move);
        driver_.Wait(kPageSeconds);
        why = error;
    }
    problem = "cannot tap " + page + "/" + path + ": " + why;
    Photograph("scroll_failed");
    return false;
}

WeaponBaseData* Journey::CarriedGun() {
    return WeaponDataSystem::GetData(PlayerDataSystem::Player().fristWeaponID);
}

int Journey::OpenBoxes(std::string& problem) {
    // The store's box tab: boxes the save holds are opened, one for an advert while the day's videos last, and
    // the dearer ones for diamonds while they last.
    bot_.DismissPushedPopups();
    if (!bot_.TapWhenShown(kMainPage, "Store", kTapSeconds, problem) ||
        !bot_.TapPathWhenShown(kStorePage, "Tabs/Box", kTapSeconds, problem))
        return 0;
    driver_.Wait(kPageSeconds);
    int opened = 0;
    for (const char* box : {"Wooden", "Silver", "Gold"}) {
        for (int tries = 0; tries < kMostBoxes && problem.empty(); ++tries) {
            SceneObject* page = bot_.ShownPage(kStorePage);
            SceneObject* item = page ? page->Find(std::string("Panels/Box/Boxes/") + box) : nullptr;
            const BoxItem* shelf = item ? item->GetComponent<BoxItem>() : nullptr;
            if (!shelf) break;
            const Button* open = shelf->openBtn.TryGet();
            const Button* buy = shelf->buyBtn.TryGet();
            const StoreData* row = shelf->curStoreData;
            SceneObject* press = nullptr;
            if (open && open->Owner().ActiveInHierarchy() && open->Interactable()) {
                press = &open->Owner();
            } else if (buy && buy->Owner().ActiveInHierarchy() && buy->Interactable() && row && row->CheckIsCanBuy()) {
                const bool advert = row->priceType == ConsumeType::ADS;
                const bool affordable =
                    advert ? VideosLeft(row->ADSPos)
                           : ConsumeDataSystem::GetCount(row->priceType) >= static_cast<int>(row->standPriceNum);
                if (affordable && (advert || row->priceType == ConsumeType::Diamond)) press = &buy->Owner();
            }
            if (!press) break;
            std::string error;
            if (!driver_.Tap(*press, &error)) break;
            AfterAdvert();
            if (!TakeBoxCards(problem)) break;
            ++opened;
        }
    }
    boxesOpened_ += opened;
    Photograph("store");
    std::fprintf(stderr, "journey: %d boxes opened, %d diamonds left\n", opened,
                 ConsumeDataSystem::GetCount(ConsumeType::Diamond));
    std::string back;
    if (!BackToMain(back) && problem.empty()) problem = back;
    return opened;
}

bool Journey::TakeBoxCards(std::string& problem) {
    // The plain boxes turn their cards all at once; the gold one's cards are turned one by one. Either page
    // offers its confirmation once every card has turned.
    constexpr int kGoldCards = 6;
    constexpr double kOpeningSeconds = 30;
    const double until = Time::RealNow() + kOpeningSeconds;
    std::string error = "no page of cards opened";
    while (Time::RealNow() < until) {
        for (const char* page : {"OpenBoxPage", "OpenGoldBoxPage"}) {
            if (SceneObject* confirm = bot_.WidgetOn(page, "Confirm"); confirm && driver_.Tap(*confirm, &error)) {
                driver_.Wait(kPageSeconds);
                return true;
            }
        }
        if (SceneObject* all = bot_.WidgetOn("OpenBoxPage", "OpenAll")) driver_.Tap(*all, &error);
        for (int card = 0; card < kGoldCards; ++card) {
            if (SceneObject* face = bot_.WidgetOn("OpenGoldBoxPage", fmt::format("Card{}", card)))
                driver_.Tap(*face, &error);
        }
        driver_.Wait(kPageSeconds);
    }
    Photograph("box_failed");
    problem = "the box's cards were never confirmed: " + error;
    return false;
}

bool Journey::VideosLeft(int position) {
    SDKManager* sdk = SDKManager::Instance();
    return sdk && sdk->GetADSNum(position) > 0;
}

void Journey::FinishUpgrade(WeaponPartData& part) {
    std::string ignored;
    if (VideosLeft(kSkipAdvert) &&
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

void Journey::Paid(int coinsBefore) {
    coinsSpent_ += std::max(0, coinsBefore - ConsumeDataSystem::GetCount(ConsumeType::Coin));
}

void Journey::Photograph(const std::string& what) {
    if (driver_.Options().shots.empty()) return;
    std::string error;
    if (!driver_.Shot(fmt::format("journey{:03d}_{}", battles_, what), &error))
        std::fprintf(stderr, "journey: %s\n", error.c_str());
}

void Journey::Print(const StageResult& result, Need need) const {
    Json line = result.Line();
    static constexpr const char* kWhy[] = {"", "refused", "lost", "stars"};
    if (need != Need::None) line.Set("after", kWhy[static_cast<int>(need)]);
    std::puts(line.Dump().c_str());
    std::fflush(stdout);
}

}  // namespace mortwake
