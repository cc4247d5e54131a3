// The parts view, the star-up and break-through pop-up and the older property panel, on the shipped tables in a
// menu of their own: prices, timers and their skips, caps by break-through stage, star-up and break-through costs.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

#include "app/global_message.h"
#include "app/language_manager.h"
#include "app/next_value_child.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "armoury/ui_gun_model.h"
#include "armoury/ui_gun_scene.h"
#include "armoury/weapon/achieve_path_child.h"
#include "armoury/weapon/achieve_path_pop.h"
#include "armoury/weapon/gun_info.h"
#include "armoury/weapon/gun_modify_card.h"
#include "armoury/weapon/gun_page.h"
#include "armoury/weapon/gun_part_info.h"
#include "armoury/weapon/gun_part_info_child.h"
#include "armoury/weapon/gun_property_panel.h"
#include "armoury/weapon/star_weapon_info.h"
#include "armoury/weapon/weapon_attribute_up_panel.h"
#include "armoury/weapon/weapon_list_panel.h"
#include "armoury/weapon/weapon_page.h"
#include "armoury/weapon/weapon_star_up_pop.h"
#include "armoury/weapon/weapon_up_page.h"
#include "battle_ui/guide_manager.h"
#include "battle_ui/teach_object.h"
#include "data/data_manager.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/items/debris_system.h"
#include "data/items/item_base_data_manage.h"
#include "data/player/player_data.h"
#include "data/player/player_data_system.h"
#include "data/store/store_data.h"
#include "data/store/store_data_system.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_data_system.h"
#include "data/weapon/weapon_modify_data.h"
#include "data/weapon/weapon_part_data.h"
#include "data/weapon/weapon_parts_system.h"
#include "engine/core/clock.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "menu/menu_world.h"

namespace mortwake {
namespace {

using testing::MenuWorld;

constexpr int kChapterTwo = 13;

// Each test gets a fresh fixture with a menu already standing on the parts view of the player's
// first gun. Part and gun records are reached by pointer and are the ones the panels read, so a
// test can write a level or a state straight into them. After such a write the panel has to be
// refreshed or shown again before its buttons and labels are checked.
class WeaponPartsTest : public ::testing::Test {
protected:
    WeaponPartsTest() : menu(kChapterTwo) {}

    // The order matters: the page must be up before Up() can follow its pointers, and the model is
    // initialised before ShowParts binds entries to it. The gun has to be in the Normal state, as
    // a locked or busy one would show other buttons.
    void SetUp() override {
        ASSERT_TRUE(menu.pages->ShowPage<WeaponPage>());
        menu.Seconds(0.5f);
        model = Template::Instantiate("UI/UIGunPrefab/UIGun_Viper");
        ASSERT_TRUE(model);
        model->GetComponent<UIGunModel>()->Init();
        gun = WeaponDataSystem::GetData(PlayerDataSystem::Player().fristWeaponID);
        ASSERT_TRUE(gun && gun->saveData.state == WeaponDataState::Normal);
        ShowParts(gun);
    }
    // This and the two helpers below follow pointers without checks, so they may be used only once
    // SetUp has shown the page.
    WeaponUpPage& Up() { return *menu.pages->GetPage<WeaponPage>()->upPage; }
    WeaponAttributeUpPanel& Parts() { return *Up().propertyPanel; }
    GunPartInfo& Box() { return *Parts().partInfo; }
    /// The parts view on `shown`, its entries bound to the showroom model as a selection binds them.
    void ShowParts(WeaponBaseData* shown) {
        // Going to the list first makes the later switch to GunInfo a real change of type, even
        // when a test calls this again with the info view already open. Gun and model are set
        // between the two switches, so the view opens on the new data.
        Up().SetPageType(WeaponPageType::GunList);
        Up().SetGunData(shown);
        Parts().BindModel(shown, model->GetComponent<UIGunModel>());
        Up().SetPageType(WeaponPageType::GunInfo);
        menu.Frames(2);
    }
    WeaponPartData& Part(WeaponPartType type) const { return *WeaponPartsSystem::GetData(gun->itemID, type); }
    // A missing button counts as not shown. The test is on the whole hierarchy, so a button that
    // is active itself under a hidden parent also counts as not shown.
    static bool Shows(const Ref<Button>& button) { return button && button->Owner().ActiveInHierarchy(); }
    // Sets the balance to exactly `amount` by adding the difference, which may be negative:
    // holding 500 and asking for 60 adds -440. Tests can therefore sit right on a price or one
    // below it, whatever the player held before.
    static void Fill(ConsumeType currency, int amount) {
        ConsumeDataSystem::AddData(currency, amount - ConsumeDataSystem::GetCount(currency));
    }
    // Writes the levels directly, with no price or timer. The cap is that of the gun's current
    // break-through stage, so this has to be called again after the stage rises. The refresh is
    // needed because the panel is not told of the writes.
    void MaxParts() {
        for (WeaponPartData* part : gun->partsData) part->saveData.level = part->CurStarMaxLevel();
        Parts().Refresh();
    }

    MenuWorld menu;
    // This pointer and the next refer to objects the fixture does not own, and it frees neither.
    SceneObject* model = nullptr;
    WeaponBaseData* gun = nullptr;
};

// Follows one level from the tap to the save: one coin short, exactly enough, a second tap while
// running, then the end of the timer. Payment comes at the start and the level only at the end, so
// the two are checked apart.
TEST_F(WeaponPartsTest, APartLevelIsPaidThenTimedAndCountedOnceWhenTheTimeRunsOut) {
    WeaponPartData& bullet = Part(WeaponPartType::Bullet);
    // OnePartUpgradeClick works on the part chosen in the detail box, so the checks on `bullet`
    // mean something only if that is the part on view.
    ASSERT_EQ(Parts().curPartChild->curPartData, &bullet);
    // The price list is indexed by the current level: entry 0 pays for going from level 0 to level
    // 1.
    const int price = bullet.lvUpCostPrice.at(0);
    const int powerBefore = gun->GetFightPower(false, false);
    Fill(ConsumeType::Coin, price - 1);
    Box().OnePartUpgradeClick();
    EXPECT_EQ(bullet.saveData.state, WeaponPartState::IDLE) << "a shortage starts nothing";
    EXPECT_EQ(ConsumeDataSystem::GetCount(ConsumeType::Coin), price - 1);

    Fill(ConsumeType::Coin, price);
    Box().OnePartUpgradeClick();
    EXPECT_EQ(ConsumeDataSystem::GetCount(ConsumeType::Coin), 0);
    EXPECT_EQ(bullet.saveData.state, WeaponPartState::Making);
    EXPECT_EQ(bullet.saveData.level, 0);
    // Which of the two skip buttons is offered is left open here; it is enough that one has taken
    // the place of the upgrade button.
    EXPECT_TRUE(Shows(Box().adsBtn) || Shows(Box().speedUpBtn));
    EXPECT_FALSE(Shows(Box().UpgradePartBtn));
    Box().OnePartUpgradeClick();  // a late second tap pays nothing
    EXPECT_EQ(bullet.saveData.level, 0);

    // Time away counts: the timer runs from the saved start.
    Clock::Advance(bullet.GetUpTime() + 2);
    // Advance only moves the clock. Frames have to run before the panels notice that the time is
    // up.
    menu.Seconds(1.5f);
    EXPECT_EQ(bullet.saveData.state, WeaponPartState::IDLE);
    EXPECT_EQ(bullet.saveData.level, 1) << "the entry and the detail box both saw the end; it counts once";
    // More frames after the end show that no later update adds a second level.
    menu.Seconds(1.5f);
    EXPECT_EQ(bullet.saveData.level, 1);
    EXPECT_GT(gun->GetFightPower(false, false), powerBefore);
    // Load runs on a copy, so the live part that the panels point to is left alone.
    WeaponPartData reread = bullet;
    reread.Load();
    EXPECT_EQ(reread.saveData.level, 1) << "saved";
    // The bracket holds what the next level would add. With a fight power of 120 and a part that
    // goes from 30 to 38, the label reads ":120(+8)".
    EXPECT_EQ(Parts().fpTitleTxt->lastStr,
              ":" + std::to_string(gun->GetFightPower(false, false)) + "(+" +
                  std::to_string(bullet.GetFightNum(true, false) - bullet.GetFightNum(false, false)) + ")");
}

TEST_F(WeaponPartsTest, ARunningUpgradeIsSkippedByVideoOrDiamondsAndOnlyWhileItRuns) {
    WeaponPartData& bullet = Part(WeaponPartType::Bullet);
    struct Case {
        const char* name;
        // A pointer to the click handler lets both ways of skipping run through the same steps.
        // The video case starts and ends with 0 diamonds, which shows that it costs none.
        void (GunPartInfo::*skip)();
        int diamondsBefore, diamondsAfter;
    } cases[] = {{"video", &GunPartInfo::ADSClick, 0, 0},
                 {"diamonds", &GunPartInfo::SpeedUpClick, 60, 60 - GunPartInfo::kSkipDiamonds}};
    // The part is not reset between cases, so the expected level is carried along: the video takes
    // it from 0 to 1, the diamonds from 1 to 2.
    int level = 0;
    for (const Case& c : cases) {
        // Coins are topped up in each round because starting an upgrade spends them; a shortage
        // would stop the case before its skip is reached.
        Fill(ConsumeType::Coin, 100000);
        Fill(ConsumeType::Diamond, c.diamondsBefore);
        Box().OnePartUpgradeClick();
        ASSERT_EQ(bullet.saveData.state, WeaponPartState::Making) << c.name;
        (Box().*c.skip)();
        ++level;
        EXPECT_EQ(bullet.saveData.state, WeaponPartState::IDLE) << c.name;
        EXPECT_EQ(bullet.saveData.level, level) << c.name;
        EXPECT_EQ(ConsumeDataSystem::GetCount(ConsumeType::Diamond), c.diamondsAfter) << c.name;
    }
    // Nothing runs now: the diamond skip neither pays nor raises a level.
    Fill(ConsumeType::Diamond, 60);
    // The diamond case above was paid from the same 60, so a lack of diamonds cannot be what stops
    // this click. Only the idle state is left as the reason.
    Box().SpeedUpClick();
    EXPECT_EQ(ConsumeDataSystem::GetCount(ConsumeType::Diamond), 60);
    EXPECT_EQ(bullet.saveData.level, level);
    // Too few diamonds leave the upgrade running.
    Box().OnePartUpgradeClick();
    // One below the price is the closest shortage, and a refused skip must take none of it.
    Fill(ConsumeType::Diamond, GunPartInfo::kSkipDiamonds - 1);
    Box().SpeedUpClick();
    EXPECT_EQ(bullet.saveData.state, WeaponPartState::Making);
    EXPECT_EQ(ConsumeDataSystem::GetCount(ConsumeType::Diamond), GunPartInfo::kSkipDiamonds - 1);
}

// A timed level is finished first to show that the effect does play, so its absence after the VIP
// level is not just an effect that never works.
TEST_F(WeaponPartsTest, AVipLevelComesAtOnceWithoutTheEffectThatEndsATimedOne) {
    WeaponPartData& bullet = Part(WeaponPartType::Bullet);
    ParticleSystem& effect = *Parts().upgradeEffect;
    Fill(ConsumeType::Coin, 100000);
    Box().OnePartUpgradeClick();
    ASSERT_EQ(bullet.saveData.state, WeaponPartState::Making);
    EXPECT_FALSE(effect.IsPlaying());
    Box().ADSClick();
    EXPECT_TRUE(effect.IsPlaying()) << "a finished timer plays the effect";
    // Stopped by hand, so that the last check sees only what the VIP upgrade does and not the rest
    // of this run.
    effect.Stop();

    // One purchase is enough to count as VIP. From then on the click ends with the part idle and
    // its level already raised, with no frames or clock time in between.
    StoreDataSystem::GetVip()->saveData.buyCount = 1;
    const int coins = ConsumeDataSystem::GetCount(ConsumeType::Coin);
    Box().OnePartUpgradeClick();
    EXPECT_EQ(bullet.saveData.state, WeaponPartState::IDLE);
    EXPECT_EQ(bullet.saveData.level, 2);
    // The part stood at level 1 after the video skip, so this upgrade is charged from entry 1 of
    // the price list.
    EXPECT_EQ(ConsumeDataSystem::GetCount(ConsumeType::Coin), coins - bullet.lvUpCostPrice.at(1)) << "still paid";
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(WeaponPartsTest, TheCapsAndBarsFollowTheBreakThroughStage) {
    GunPartInfoChild& entry = *Parts().Entry(WeaponPartType::Bullet);
    // Counts anew at each call, on the bars' own active flags, so the same lambda serves before
    // and after the stage changes.
    auto shownBars = [&] {
        return std::count_if(entry.LevelBarImgs.begin(), entry.LevelBarImgs.end(),
                             [](const Ref<UiImage>& bar) { return bar->Owner().ActiveSelf(); });
    };
    const WeaponPartData& bullet = Part(WeaponPartType::Bullet);
    // The entries of maxLevel are running totals by stage, while the bars show the current stage
    // only. With caps of 5 and 12, say, stage 0 shows 5 bars and stage 1 shows 12 - 5 = 7.
    EXPECT_EQ(shownBars(), bullet.maxLevel.at(0));
    EXPECT_FALSE(Shows(Parts().tupoBtn));

    // Only the chosen part at its cap: the marker shows, the break-through waits for the others.
    Part(WeaponPartType::Bullet).saveData.level = bullet.maxLevel.at(0);
    Parts().Refresh();
    EXPECT_TRUE(Shows(Box().maxBtn));
    EXPECT_FALSE(Shows(Box().UpgradePartBtn));
    EXPECT_FALSE(Shows(Parts().tupoBtn));
    // A part at its cap has no next level to gain from, so the title drops the "(+n)" that it
    // shows below the cap.
    EXPECT_EQ(Parts().fpTitleTxt->lastStr, ":" + std::to_string(gun->GetFightPower(false, false)));

    MaxParts();
    EXPECT_TRUE(Shows(Parts().tupoBtn));
    EXPECT_FALSE(Shows(Box().maxBtn)) << "the break-through button takes the marker's place";

    // The stage is raised on the gun directly, not through the pop-up. The parts keep their
    // levels, which were the old cap and now lie below the new one, so the upgrade button comes
    // back.
    gun->TuPoWeaponSuccess();
    Parts().Refresh();
    EXPECT_FALSE(Shows(Parts().tupoBtn));
    EXPECT_TRUE(Shows(Box().UpgradePartBtn));
    EXPECT_EQ(shownBars(), bullet.maxLevel.at(1) - bullet.maxLevel.at(0));
    // The bullet level equals the first cap, so no level of the new stage is reached yet: bar 0
    // stands for the next one and has the middle colour, and bar 1 onwards is still ahead.
    EXPECT_EQ(entry.LevelBarImgs.at(0)->color, Parts().middleC) << "the next level";
    EXPECT_EQ(entry.LevelBarImgs.at(1)->color, Parts().darkC);

    // The stage has to be set before MaxParts, because the cap that MaxParts copies depends on it.
    gun->saveData.tuPo = gun->TopStar();
    MaxParts();
    EXPECT_FALSE(Shows(Parts().tupoBtn)) << "no stage above the top";
    EXPECT_FALSE(Shows(Box().maxBtn));
}

// Both cases set the gun's own currency to coins. The first still costs 600 diamonds, since its
// price matches a store row whose price and currency win; 700 matches none and is charged as 700
// coins.
TEST_F(WeaponPartsTest, AGunSoldOutrightIsBoughtThroughItsStoreRowOrAtItsOwnPrice) {
    struct Case {
        const char* name;
        int buyPrice;  ///< A store row's id, or a price of the gun's own.
        ConsumeType currency;
        int price;
    } cases[] = {{"store row", 26050, ConsumeType::Diamond, 600}, {"own price", 700, ConsumeType::Coin, 700}};
    for (const Case& c : cases) {
        WeaponBaseData& breaker = *WeaponDataSystem::GetData(std::string_view("Gun_Breaker"));
        ASSERT_TRUE(breaker.isBuy);
        // The purchase at the end of a round unlocks the gun, so the lock is put back before the
        // next one.
        breaker.saveData.state = WeaponDataState::Lock;
        breaker.buyType = static_cast<int>(ConsumeType::Coin);
        breaker.buyPrice = c.buyPrice;
        ShowParts(&breaker);
        ASSERT_TRUE(Shows(Parts().buyBtn)) << c.name;
        EXPECT_EQ(Parts().buyPriceTxt->text, std::to_string(c.price)) << c.name;
        Fill(c.currency, c.price - 1);
        Parts().BuyClick();
        menu.Frames(1);
        EXPECT_EQ(breaker.saveData.state, WeaponDataState::Lock) << c.name << ": a shortage buys nothing";
        EXPECT_EQ(ConsumeDataSystem::GetCount(c.currency), c.price - 1) << c.name;
        Fill(c.currency, c.price);
        Parts().BuyClick();
        menu.Frames(1);
        EXPECT_TRUE(breaker.IsUnlock()) << c.name;
        EXPECT_EQ(ConsumeDataSystem::GetCount(c.currency), 0) << c.name;
    }
}

TEST_F(WeaponPartsTest, AGunWithoutTheBulletPartChoosesItsFirstPartAndOneWithoutPartsHidesTheBox) {
    // The table allows guns that lack parts: take the bullet row away from this one.
    Part(WeaponPartType::Bullet).partType = WeaponPartType::Muzzle;
    ShowParts(gun);
    ASSERT_TRUE(Parts().curPartChild);
    EXPECT_EQ(Parts().curPartChild->partType, WeaponPartType::Muzzle);
    EXPECT_EQ(Box().curPartData, &Part(WeaponPartType::Muzzle));
    EXPECT_FALSE(Parts().Entry(WeaponPartType::Bullet)->Owner().ActiveSelf());

    // The rows stay in the gun's list but no longer name the gun as their owner, which is enough
    // for the view to treat it as having no parts.
    for (WeaponPartData* part : gun->partsData) part->weaponID = -1;
    ShowParts(gun);
    EXPECT_FALSE(Box().Owner().ActiveSelf());
}

TEST_F(WeaponPartsTest, TheBulletEntryTeachesThePartUpgradeLessonAndItsTapEndsIt) {
    GunPartInfoChild& bullet = *Parts().Entry(WeaponPartType::Bullet);
    auto* teach = bullet.Owner().GetComponent<TeachObject>();
    ASSERT_TRUE(teach);
    // The lesson belongs to the bullet entry; another entry must not carry the component, or it
    // could answer the same step.
    EXPECT_FALSE(Parts().Entry(WeaponPartType::BulletClips)->Owner().GetComponent<TeachObject>());
    GuideManager* guide = GuideManager::Self();
    ASSERT_TRUE(guide);
    // Setting the step alone tells no one. The message makes the lesson objects look at the new
    // step, and the frames give them time to act.
    guide->SetTeachStep(TeachStep::UpgradeWeapon_4);
    Bus()->SendGlobalMessage(GameMessageType::TeachStepChanged);
    menu.Frames(2);
    ASSERT_TRUE(teach->IsTeaching());
    bullet.Owner().GetComponent<Button>()->onClick.Invoke();
    menu.Frames(2);
    EXPECT_FALSE(teach->IsTeaching());
    EXPECT_EQ(guide->CurStep(), TeachStep::UpgradeWeapon_5);
}

// Deriving shares the set-up and the helpers only; the tests of the base fixture are not run a
// second time.
class WeaponStarUpTest : public WeaponPartsTest {
protected:
    WeaponStarUpPop& Open(int state) {
        WeaponBaseData* shown = gun;
        // The gun and the state are captured by value, so the callback does not depend on this
        // function's locals whenever the page system runs it.
        WeaponStarUpPop* pop = menu.pages->ShowPage<WeaponStarUpPop>(
            false, [shown, state](WeaponStarUpPop& p) { p.SetData(shown, state); });
        // ASSERT_TRUE cannot be used in a function that returns a value, hence EXPECT_TRUE.
        EXPECT_TRUE(pop);
        menu.Frames(2);
        return *pop;
    }
    // Sets an exact count in the same way as Fill, by collecting the difference, which may be
    // negative.
    static void Debris(int id, int count) { ItemBaseDataManage::CollectData(id, count - DebrisSystem::GetCount(id)); }
    static std::string Key(const Ref<UIText>& label) { return label ? label->key : std::string(); }
    static std::string Text(const Ref<Label>& label) { return label ? label->text : std::string(); }
    // Null covers both a pop-up that was never made and one that is hidden, so the result also
    // answers whether it is open.
    AchievePathPop* Paths() {
        AchievePathPop* paths = menu.pages->GetPage<AchievePathPop>(false);
        return paths && paths->IsShown() ? paths : nullptr;
    }
};

TEST_F(WeaponStarUpTest, AStarCostsTheGunsOwnDebrisAndALackOpensItsPaths) {
    const int need = gun->upStarNeedNum.at(0);
    Debris(gun->debrisID, need - 1);
    WeaponStarUpPop& pop = Open(WeaponStarUpPop::kStarUp);
    EXPECT_EQ(Key(pop.upStarBtnTxt2), "Debris_Is_Lack");
    EXPECT_FALSE(Shows(pop.upStarBtn));
    // The star-up columns show each fight power over itself.
    const std::string now = std::to_string(gun->GetFightPower(false, false));
    EXPECT_EQ(Text(pop.curValueInfo->fightPowerTxt), now + "/" + now);
    EXPECT_FLOAT_EQ(pop.curValueInfo->fpValueBar->Value(), 1);
    // The handler is called although its button is hidden, so the refusal has to come from the
    // handler itself.
    pop.UpStarClick();
    ASSERT_TRUE(Paths());
    EXPECT_EQ(gun->saveData.starLevel, 0);
    EXPECT_EQ(DebrisSystem::GetCount(gun->debrisID), need - 1);
    Paths()->CloseClick();
    menu.Frames(2);

    Debris(gun->debrisID, need);
    pop.Refresh();
    EXPECT_EQ(Key(pop.upStarBtnTxt2), "STAR_UP");
    pop.UpStarClick();
    menu.Frames(2);
    EXPECT_EQ(gun->saveData.starLevel, 1);
    EXPECT_EQ(DebrisSystem::GetCount(gun->debrisID), 0);
    EXPECT_FALSE(pop.IsShown());

    gun->saveData.starLevel = gun->TopStar();
    // With far more debris than the first star needed, a shortage cannot explain why the level
    // stays put.
    Debris(gun->debrisID, 1000);
    Open(WeaponStarUpPop::kStarUp).UpStarClick();
    EXPECT_EQ(gun->saveData.starLevel, gun->TopStar()) << "nothing past the top star";
}

// The two refusals come first because they leave the stage at 0. The success has to be last: it
// raises the stage to 1, and the costs read from entry 0 would no longer be the ones charged.
TEST_F(WeaponStarUpTest, ABreakThroughPaysItsDebrisAndPriceAtTheStage) {
    WeaponStarUpPop& early = Open(WeaponStarUpPop::kBreakThrough);
    EXPECT_FALSE(Shows(early.upStarBtn)) << "parts below their cap";
    early.OnBack();
    menu.Frames(2);

    MaxParts();
    const auto currency = static_cast<ConsumeType>(gun->starsUpPriceType.at(0));
    const int price = gun->starsUpPrice.at(0);
    const int need = gun->starsUpDebrisCount.at(0);
    // Lack of debris and lack of money are refused differently: both close the pop-up, but only
    // the debris case opens the paths to earn more.
    struct Case {
        const char* name;
        int debris, money;
        bool raised, pathsOpen;
    } cases[] = {{"few debris", need - 1, price, false, true},
                 {"short of money", need, price - 1, false, false},
                 {"exactly enough", need, price, true, false}};
    for (const Case& c : cases) {
        Debris(gun->starsUpDebrisID, c.debris);
        Fill(currency, c.money);
        WeaponStarUpPop& pop = Open(WeaponStarUpPop::kBreakThrough);
        ASSERT_TRUE(Shows(pop.upStarBtn)) << c.name;
        EXPECT_EQ(Text(pop.priceNumTxt), std::to_string(price)) << "the price shown is the price charged";
        // The columns weigh the fight power now against every part at its cap, for this star and the next.
        EXPECT_EQ(Text(pop.nextValueInfo->fightPowerTxt), std::to_string(gun->GetFightPower(false, false)) + "/" +
                                                              std::to_string(gun->GetStarFightPower(gun->NextStar())));
        pop.UpStarClick();
        menu.Frames(2);
        EXPECT_EQ(gun->saveData.tuPo, c.raised ? 1 : 0) << c.name;
        // A refusal must not take one half of the cost: neither the money nor the debris may move
        // unless the stage rises.
        EXPECT_EQ(ConsumeDataSystem::GetCount(currency), c.raised ? 0 : c.money) << c.name;
        EXPECT_EQ(DebrisSystem::GetCount(gun->starsUpDebrisID), c.raised ? 0 : c.debris) << c.name;
        EXPECT_FALSE(pop.IsShown()) << c.name;
        AchievePathPop* paths = Paths();
        EXPECT_EQ(paths != nullptr, c.pathsOpen) << c.name;
        if (!paths) continue;
        std::vector<int> shown;
        // Rows that are switched off are skipped, so the comparison covers which paths are offered
        // and in what order.
        for (const Ref<AchievePathChild>& row : paths->paths)
            if (row->Owner().ActiveSelf()) shown.push_back(static_cast<int>(row->curType));
        EXPECT_EQ(shown, (std::vector<int>{static_cast<int>(GoToPageType::ShopBoxPage),
                                           static_cast<int>(GoToPageType::DailyChallenge),
                                           static_cast<int>(GoToPageType::ShopPageRandom)}));
        // Left open, it would make Paths() report a pop-up in the next case, where none is
        // expected.
        paths->CloseClick();
        menu.Frames(2);
    }
    Parts().Refresh();
    EXPECT_FALSE(Shows(Parts().tupoBtn)) << "the caps rose with the stage";
}

// With the switch on, a star takes time and must be confirmed, where it otherwise comes at once.
// The break-through state behaves the same here: it raises the star level, not the stage.
TEST_F(WeaponStarUpTest, TheTestSwitchTimesAStarInEitherStateAndStopsAtTheTop) {
    DataManager::Instance()->isTest = true;
    for (int state : {WeaponStarUpPop::kStarUp, WeaponStarUpPop::kBreakThrough}) {
        // Read anew in each pass, since the first pass raises the star: the passes start from 0
        // and 1 and use the matching entries of the time table.
        const int star = gun->saveData.starLevel;
        WeaponStarUpPop& pop = Open(state);
        pop.UpStarClick();
        ASSERT_EQ(gun->saveData.state, WeaponDataState::Updating) << state;
        EXPECT_TRUE(pop.timeTxt->Owner().ActiveSelf()) << "the clock shows in state " << state;
        // One second past the end, so the result does not hang on how the exact last moment is
        // treated.
        Clock::Advance(gun->starsUpTime.at(star) + 1);
        menu.Seconds(1.5f);
        ASSERT_TRUE(Shows(pop.upStarConfirmBtn)) << state;
        pop.ConfirmUpStar();
        menu.Frames(2);
        EXPECT_EQ(gun->saveData.state, WeaponDataState::Normal) << state;
        EXPECT_EQ(gun->saveData.starLevel, star + 1) << state;
    }
    gun->saveData.starLevel = gun->TopStar();
    Open(WeaponStarUpPop::kStarUp).UpStarClick();
    EXPECT_EQ(gun->saveData.state, WeaponDataState::Normal) << "no timed star past the top";
}

// Goes by way of the list, as the panel's button acts on the gun chosen there. The pop-up must
// receive that same record and open for a star, not for a break-through.
TEST_F(WeaponStarUpTest, TheInfoPanelsStarButtonOpensTheStarUpForItsGun) {
    Up().SetPageType(WeaponPageType::GunList);
    WeaponListPanel& list = *Up().weaponListPanel;
    list.ChoiceGun(gun->itemID);
    list.gunInfo->UpStarClick();
    menu.Frames(2);
    WeaponStarUpPop* pop = menu.pages->GetPage<WeaponStarUpPop>(false);
    ASSERT_TRUE(pop && pop->IsShown());
    EXPECT_EQ(pop->weaponBaseData, gun);
    EXPECT_EQ(pop->state, WeaponStarUpPop::kStarUp);
}

/// The older property panel, shown by its page as the debug start does.
class GunPropertyPanelTest : public WeaponPartsTest {
protected:
    // The gun is handed over through the live weapon page, which is why that page must exist too.
    // Passing through the list type makes the panel enter its info view again, so a test can call
    // this repeatedly with other guns.
    GunPropertyPanel& Open(WeaponBaseData* shown) {
        auto* page = dynamic_cast<GunPage*>(menu.pages->ShowPage("GunPage", false));
        EXPECT_TRUE(page);
        menu.Frames(2);
        Up().SetGunData(shown);
        page->SetPageType(GunPageType::GunList);
        page->SetPageType(GunPageType::GunInfo);
        menu.Frames(2);
        return *page->propertyPanel;
    }
};

TEST_F(GunPropertyPanelTest, ItBindsItsOwnEntriesAndHidesThemForALockedGun) {
    GunPropertyPanel& panel = Open(gun);
    GunPartInfoChild* bullet = panel.Entry(WeaponPartType::Bullet);
    ASSERT_TRUE(bullet);
    EXPECT_EQ(bullet->curPartData, &Part(WeaponPartType::Bullet));
    EXPECT_EQ(panel.gunPartInfo->curPartData, &Part(WeaponPartType::Bullet));

    WeaponBaseData& locked = *WeaponDataSystem::GetData(std::string_view("Gun_AK47"));
    ASSERT_EQ(locked.saveData.state, WeaponDataState::Lock);
    GunPropertyPanel& lockedPanel = Open(&locked);
    for (const Ref<GunPartInfoChild>& entry : lockedPanel.gunPartInfoChildList)
        EXPECT_FALSE(entry->Owner().ActiveSelf());
    // A gun sold outright is bought and not crafted, so the craft button is expected only for the
    // others.
    EXPECT_EQ(Shows(lockedPanel.madeBtn), !locked.isBuy);
}

TEST_F(GunPropertyPanelTest, AGunSoldOutrightIsPricedAndPaidAsInTheLiveView) {
    WeaponBaseData& breaker = *WeaponDataSystem::GetData(std::string_view("Gun_Breaker"));
    ASSERT_TRUE(breaker.isBuy);
    // Without a store row behind its price the gun is sold at that price, in its own currency.
    for (const auto& [buyPrice, currency, price] :
         {std::tuple{26050, ConsumeType::Diamond, 600}, std::tuple{700, ConsumeType::Coin, 700}}) {
        // The previous round ended with the gun bought, so it is locked again before the page is
        // opened on it.
        breaker.saveData.state = WeaponDataState::Lock;
        breaker.buyType = static_cast<int>(ConsumeType::Coin);
        breaker.buyPrice = buyPrice;
        GunPropertyPanel& panel = Open(&breaker);
        ASSERT_TRUE(Shows(panel.buyBtn)) << buyPrice;
        EXPECT_EQ(panel.buyPriceTxt->text, std::to_string(price)) << buyPrice;
        Fill(currency, price);
        panel.BuyClick();
        menu.Frames(1);
        EXPECT_TRUE(breaker.IsUnlock()) << buyPrice;
        EXPECT_EQ(ConsumeDataSystem::GetCount(currency), 0) << buyPrice;
    }
}

// Debris and money are supplied in the required amounts, so the chapter is the only thing that can
// refuse the first click.
TEST_F(GunPropertyPanelTest, CraftingWaitsForTheGunsChapter) {
    WeaponBaseData& locked = *WeaponDataSystem::GetData(std::string_view("Gun_AK47"));
    ItemBaseDataManage::CollectData(locked.debrisID, locked.requireDebrisNum);
    Fill(static_cast<ConsumeType>(locked.buyType), locked.buyPrice);
    const int chapterWas = locked.chapterLimitedMin;
    locked.chapterLimitedMin = 5;  // beyond the chapter passed
    GunPropertyPanel& panel = Open(&locked);
    panel.MadeClick();
    EXPECT_EQ(locked.saveData.state, WeaponDataState::Lock);
    // Putting the old limit back both lets the second click through and restores the table row.
    // The panel is not reopened, so the click itself must check the current limit.
    locked.chapterLimitedMin = chapterWas;
    panel.MadeClick();
    EXPECT_EQ(locked.saveData.state, WeaponDataState::Making);
    EXPECT_EQ(DebrisSystem::GetCount(locked.debrisID), 0);
    EXPECT_TRUE(Shows(panel.adsBtn) || Shows(panel.producingBtn));
}

// A part without a marker on its model keeps its entry hidden yet counts against the break-through, which then
// could never be reached.
TEST_F(WeaponPartsTest, EveryPartOfEveryGunHasAMarkerOnItsShowroomModel) {
    for (const auto& row : WeaponDataSystem::WeaponDatas()) {
        // The template is found by naming rule: a row called Gun_Breaker leads to a path ending in
        // UIGun_Breaker.
        const std::string path = fmt::format("{}UI{}", UIGunScene::kModelFolder, row->name);
        SceneObject* made = Template::Instantiate(path);
        ASSERT_TRUE(made) << row->name;
        auto* showroomModel = made->GetComponent<UIGunModel>();
        showroomModel->Init();
        // The expectation does not stop the loop, so one run lists each missing marker with its
        // gun and part type.
        for (const WeaponPartData* part : row->partsData)
            EXPECT_TRUE(showroomModel->GetPartsTrans(part->partType))
                << row->name << " " << static_cast<int>(part->partType);
    }
}

// Builds the card by hand in a bare world, with no menu or shipped tables, and wires only the lock
// and the level label.
TEST(GunModifyCardUnbound, ALockedCardShowsLevelOneAndTheLock) {
    World world;
    SceneObject& object = world.CreateObject("Card");
    GunModifyCard& card = object.AddComponent<GunModifyCard>();
    SceneObject& lock = world.CreateObject("Lock", &object);
    lock.AddComponent<UiImage>();
    card.lockImg = Ref<UiImage>(lock.GetComponent<UiImage>());
    SceneObject& level = world.CreateObject("Level", &object);
    // The label is added before the UIText on the same object, and the text that the card writes
    // through UIText is read back from it below.
    level.AddComponent<Label>();
    card.LvTxt = Ref<UIText>(&level.AddComponent<UIText>());
    WeaponModifyData data;
    data.modifyValue = {0, 1, 2};
    WeaponBaseData owner;
    card.Init(&data, &owner);
    EXPECT_TRUE(lock.ActiveSelf());
    // A level of 0 means locked, yet the card shows 1, the level that unlocking would give.
    EXPECT_EQ(level.GetComponent<Label>()->text, LanguageManager::Translate("LV") + "1");
    // The card works on the data it was given, not on a snapshot, so a changed level shows after
    // Refresh without another Init. The data must therefore stay alive while the card is in use.
    data.saveData.level = 1;
    card.Refresh();
    EXPECT_FALSE(lock.ActiveSelf());
}

}  // namespace
}  // namespace mortwake
