/*
 * Tests the talent page over the full menu scene: the tree of development talents, the role tabs
 * with buying a role, the skill pop-up and the main skill panel. RoleWorld builds the scene and a
 * save of its own in the fixture's constructor; SetUp then shows the page and keeps pointers to it
 * and its tree. Purchases are set up by adding currency to the data systems, made through the
 * page's own click handlers, and checked in the widgets as well as the saved data. Talent ids
 * carry their cost group as id / 4, which the price checks rely on.
 */
#include "armoury/role/talent_page.h"

#include <gtest/gtest.h>

#include "app/language_manager.h"
#include "app/ui_text.h"
#include "armoury/role/active_skill_child.h"
#include "armoury/role/active_talent_des_pop.h"
#include "armoury/role/develop_talent_child.h"
#include "armoury/role/develop_talent_panel.h"
#include "armoury/role/main_talent_panel.h"
#include "armoury/role/role_choice_tag.h"
#include "armoury/role/role_facade_page.h"
#include "armoury/role/role_page_kit.h"
#include "armoury/role/role_panel.h"
#include "armoury/role/role_world.h"
#include "armoury/role/talent_des_pop.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/player/player_data.h"
#include "data/player/player_data_system.h"
#include "data/role/role_data.h"
#include "data/role/role_system.h"
#include "data/role/talent_data.h"
#include "data/role/talent_system.h"
#include "data/task/achievement_data.h"
#include "data/task/achievement_data_system.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/placement.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"

namespace mortwake::testing {
namespace {

// Rook's first line of development: 108 is open, 109 waits for 108 at level 1; 108 to 111 share cost group 27.
constexpr int kHealth = 108, kCrit = 109, kCoins = 110;
// The ids of the second and third roles; a fresh save owns neither and fights with 18001.
constexpr int kVesna = 18002, kBram = 18003;

/// The talent page opened as the main page's button opens it, for a player whose next stage is `nextStage`.
class TalentPageTest : public ::testing::Test {
protected:
    // GoogleTest builds the fixture without arguments, so the tests run with stage 13 next, where
    // chapter 2 is reached and the second role can be bought.
    explicit TalentPageTest(int nextStage = 13) : menu(nextStage) {}
    void SetUp() override {
        page = menu.pages->ShowPage<TalentPage>();
        ASSERT_TRUE(page);
        menu.Frames(2);
        tree = page->developTalentPanel.TryGet();
        ASSERT_TRUE(tree);
    }
    // Finds a node by talent id rather than by place, passing over nodes that are hidden or hold
    // no data. When none matches it records a failure and returns the first node, because a
    // reference must be returned; the test then runs on.
    DevelopTalentChild& Node(int id) const {
        for (const auto& node : tree->talents)
            if (node->talentData && node->talentData->itemID == id && node->Owner().ActiveSelf()) return *node;
        ADD_FAILURE() << "no node for talent " << id;
        return *tree->talents.front();
    }
    static TalentData& Talent(int id) { return *TalentSystem::GetData(id); }
    // Reads the progress of the first achievement that counts talent upgrades. Without such a row
    // it gives -1 both times, so the test's counted + 1 would expect 0 and fail.
    static int TalentAchievement() {
        for (const auto& row : AchievementDataSystem::GetList())
            if (row->achievementType == AchievementType::UpgradeTalent) return row->saveData.curnum;
        return -1;
    }
    // The price of the next step for a talent of role 18001. Integer division gives the group, 108
    // / 4 = 27, and the levels bought in that group pick the row of the price ladder. It must be
    // read before the upgrade, which moves the group one row on.
    static int Price(int id) {
        return TalentSystem::GetCountData(TalentSystem::GetLevelCount(18001, id / 4))->ProduceCost;
    }
    Button& Upgrade() const { return *tree->upgradeBtn; }

    RoleWorld menu;
    TalentPage* page = nullptr;
    DevelopTalentPanel* tree = nullptr;
};

TEST_F(TalentPageTest, OpensOnTheTreeOfTheFightingRoleWithTheFirstNodeDescribed) {
    EXPECT_EQ(page->pageType, TalentPageType::Develop);
    ASSERT_TRUE(page->curRoleData);
    EXPECT_EQ(18001, page->curRoleData->itemID);
    EXPECT_TRUE(page->roleTags.at(0)->isChoice);
    EXPECT_EQ(tree->curTalent.TryGet(), tree->talents.front().TryGet());
    EXPECT_TRUE(tree->talents.front()->choice->ActiveSelf());
    ASSERT_TRUE(tree->desPop->Owner().ActiveSelf());
    EXPECT_EQ("Talent_108", tree->desPop->talentNameTxt->key);
    EXPECT_EQ(LanguageManager::Translate("LV") + ":0", tree->desPop->talentLvTxt->text);
    EXPECT_TRUE(tree->desPop->upObj->ActiveSelf());
    EXPECT_EQ("20", tree->desPop->upPriceTxt->text);
    EXPECT_EQ("0", page->dnaTxt->text);
    EXPECT_TRUE(menu.Model(18001)->Visible());
    // The tree holds the role's twelve development talents, in table order.
    for (size_t i = 0; i < tree->talents.size(); ++i)
        EXPECT_EQ(TalentSystem::GetDevlopData(18001).at(i), tree->talents[i]->talentData);
    // The first column of each line is marked.
    EXPECT_TRUE(Node(kHealth).spcailImg->ActiveSelf());
    EXPECT_FALSE(Node(kCrit).spcailImg->ActiveSelf());
    // The red tip is on with 0 DNA in hand, so it does not depend on being able to pay.
    EXPECT_TRUE(TalentPage::CheckDevelopRedTip(18001));
}

TEST_F(TalentPageTest, ATalentIsRaisedForItsGroupsPriceAndOpensTheNextOne) {
    EXPECT_EQ("LOCKED", Node(kCrit).talentLevel->key);
    // levelColorArr holds the colour for a locked node at 0, an open one at 1 and a finished one
    // at 2.
    EXPECT_EQ(Node(kCrit).levelColorArr.at(0), Node(kCrit).talentImg->color);
    tree->UpgradeClick();
    EXPECT_EQ(0, Talent(kHealth).saveData.level) << "no DNA: nothing bought";
    EXPECT_TRUE(menu.ShowsTip("DNAIs_Lack"));

    ConsumeDataSystem::AddData(ConsumeType::DNA, 100);
    // The DNA went straight into the data system, so the page is refreshed before the purchase.
    page->Refresh();
    const int counted = TalentAchievement();
    tree->UpgradeClick();
    EXPECT_EQ(1, Talent(kHealth).saveData.level);
    EXPECT_EQ(counted + 1, TalentAchievement()) << "one step of the talent achievement";
    EXPECT_EQ(80, ConsumeDataSystem::GetCount(ConsumeType::DNA));
    EXPECT_EQ("80", page->dnaTxt->text) << "the page redraws its DNA";
    // The new level is in the store right after the click, with no Save call by the test.
    EXPECT_EQ(R"({"level":1})", menu.store->GetText("ROLE_DATA_KEYTALENT108"));
    // Every level bought in the group raises the price of all four: the next step of the ladder.
    EXPECT_EQ(std::to_string(TalentSystem::GetCountData(1)->ProduceCost), tree->priceTxt->text);
    // 109 / 4 is 27, the group that just gained a level, so it costs row 1; 112 / 4 is 28, still
    // at row 0.
    EXPECT_EQ(TalentSystem::GetCountData(1)->ProduceCost, TalentSystem::GetDNACostNum(18001, kCrit / 4));
    EXPECT_EQ(TalentSystem::GetCountData(0)->ProduceCost, TalentSystem::GetDNACostNum(18001, 112 / 4))
        << "talent 112 is in the next group";
    EXPECT_EQ("LV", Node(kHealth).talentLevel->key);
    EXPECT_EQ("2", Node(kHealth).talentLevel->lastStr) << "the node reads the level being worked on";
    // The next talent opens.
    EXPECT_EQ("LV", Node(kCrit).talentLevel->key);
    EXPECT_EQ("1", Node(kCrit).talentLevel->lastStr);
    EXPECT_EQ(Node(kCrit).levelColorArr.at(1), Node(kCrit).talentImg->color);
    EXPECT_EQ("LOCKED", Node(kCoins).talentLevel->key);
}

TEST_F(TalentPageTest, ALockedTalentCannotBeRaisedAndSaysWhatItWaitsFor) {
    Node(kCrit).Click();
    EXPECT_EQ(tree->curTalent.TryGet(), &Node(kCrit));
    EXPECT_FALSE(tree->talents.front()->choice->ActiveSelf());
    EXPECT_FALSE(Upgrade().Owner().ActiveSelf());
    EXPECT_TRUE(tree->desPop->lockObj->ActiveSelf());
    EXPECT_FALSE(tree->desPop->upObj->ActiveSelf());
    const std::string args[] = {LanguageManager::Translate("Talent_108"), "1"};
    EXPECT_EQ(text::FormatTexts(LanguageManager::Translate("TANLENT_LOCK_TIP"), args, 2), tree->desPop->lockTxt->text);
    // The pop-up follows the chosen node, raised by half the node, but a node of the top row would lift it into
    // the top bar, so there it stops below the bar.
    SceneObject& pop = tree->desPop->Owner();
    const float popTop = pop.GetComponent<Placement>()->LocalRect().YMax();
    const float pageTop = page->Owner().GetComponent<Placement>()->LocalRect().YMax();
    // Half of the node's height of 104 puts this point 52 above its position.
    const float nodeTop = Node(kCrit).Owner().Position().y + 104.0f / 2;
    // Shows first that the unlimited position would pass the bar; otherwise the next check would
    // not prove that the pop-up is held back.
    EXPECT_GT(nodeTop + popTop, pageTop - role_page::kTopBarClearance);
    EXPECT_NEAR(pageTop - role_page::kTopBarClearance - popTop, pop.Position().y, 1.0f);
}

TEST_F(TalentPageTest, AtTheTopATalentOffersNoMoreLevels) {
    ConsumeDataSystem::AddData(ConsumeType::DNA, 1000);
    // The list has a value for level 0 too, so five values, say, would mean a top level of 4.
    const int top = static_cast<int>(Talent(kHealth).tanlentValue.size()) - 1;
    int paid = 0;
    for (int level = 0; level < top; ++level) {
        // Added up before each click, since a level bought moves the next price to another row.
        paid += Price(kHealth);
        tree->UpgradeClick();
    }
    EXPECT_EQ(top, Talent(kHealth).saveData.level);
    EXPECT_EQ(1000 - paid, ConsumeDataSystem::GetCount(ConsumeType::DNA));
    EXPECT_TRUE(Talent(kHealth).CheckIsMax());
    EXPECT_EQ("MAX", tree->upgradeBtnTxt->key);
    EXPECT_FALSE(Upgrade().Interactable());
    // Pressed as a player would, through the button, whose Interactable state must block it;
    // calling UpgradeClick would go past that.
    Upgrade().Press();
    EXPECT_EQ(top, Talent(kHealth).saveData.level) << "the dead button buys nothing";
    EXPECT_EQ("MAX", Node(kHealth).talentLevel->lastStr);
    EXPECT_EQ(Node(kHealth).levelColorArr.at(2), Node(kHealth).talentImg->color);
    EXPECT_TRUE(tree->desPop->maxObj->ActiveSelf());
    EXPECT_FLOAT_EQ(1, tree->desPop->talentBar->Value());
    EXPECT_EQ(Talent(kHealth).MaxValueString() + "/" + Talent(kHealth).MaxValueString(),
              tree->desPop->talentValueTxt->text);
}

TEST_F(TalentPageTest, ChoosingARoleShowsItsTreeAndOnlyAnOwnedOneGoesIntoBattle) {
    page->roleTags.at(1)->OnClick();
    menu.Frames(1);
    EXPECT_EQ(kVesna, page->curRoleData->itemID);
    EXPECT_EQ(18001, PlayerDataSystem::Player().roleID);
    EXPECT_EQ(208, tree->talents.front()->talentData->itemID);
    EXPECT_TRUE(tree->needBuyTip->Owner().ActiveSelf());
    EXPECT_FALSE(Upgrade().Owner().ActiveSelf()) << "a locked role's talents wait for the role";
    EXPECT_TRUE(menu.Model(kVesna)->Visible());
    ASSERT_TRUE(page->buyBtn->Owner().ActiveSelf()) << "chapter 2 is reached";
    EXPECT_EQ("800", page->priceNumTxt->text);

    page->roleTags.at(2)->OnClick();
    EXPECT_FALSE(page->buyBtn->Owner().ActiveSelf());
    EXPECT_TRUE(page->unlockRoleTxt->Owner().Parent()->ActiveSelf());
    EXPECT_EQ("Unlock_Chapter_3", page->unlockRoleTxt->key);
    EXPECT_EQ("1500", page->priceNumTxt->text);

    page->roleTags.at(0)->OnClick();
    EXPECT_FALSE(page->unlockRoleTxt->Owner().Parent()->ActiveSelf());
    EXPECT_EQ(18001, PlayerDataSystem::Player().roleID);
    (void)kBram;
}

TEST_F(TalentPageTest, BuyingARoleMakesItTheFightingRoleAndReopeningShowsIt) {
    page->roleTags.at(1)->OnClick();
    page->BuyRoleClick();
    EXPECT_FALSE(RoleSystem::GetData(kVesna)->saveData.isUnlock);
    // Exactly the price: 800 - 800 leaves 0, so having just enough must do.
    ConsumeDataSystem::AddData(ConsumeType::Diamond, 800);
    page->BuyRoleClick();
    EXPECT_EQ(0, ConsumeDataSystem::GetCount(ConsumeType::Diamond));
    EXPECT_TRUE(RoleSystem::GetData(kVesna)->saveData.isUnlock);
    EXPECT_EQ(kVesna, PlayerDataSystem::Player().roleID);
    EXPECT_FALSE(page->buyBtn->Owner().ActiveSelf());
    EXPECT_TRUE(Upgrade().Owner().ActiveSelf());

    // Leaves the page on its other panel before hiding it, so the reopening has something to
    // reset.
    page->SetPanel(TalentPageType::Main);
    page->Hide();
    menu.pages->ShowPage<TalentPage>();
    menu.Frames(1);
    // page is still the pointer from SetUp, so the test counts on ShowPage bringing back the same
    // page object.
    EXPECT_EQ(kVesna, page->curRoleData->itemID);
    EXPECT_EQ(page->pageType, TalentPageType::Develop) << "the page always opens on the tree";
    EXPECT_TRUE(tree->Owner().ActiveSelf());
}

TEST_F(TalentPageTest, TheSkillPopUpOfADevelopedTalentChangesOnlyItsPictureAndName) {
    RoleFacadePage* roles = menu.pages->ShowPage<RoleFacadePage>();
    roles->SetPanel(RoleFacadePageType::Role);
    ActiveTalentDesPop& pop = *roles->rolePanel->desPop;
    // The active skill goes first to fill the fields; the second Init must then leave its type and
    // description standing.
    pop.Init(TalentSystem::GetActiveData(18001).front(), nullptr);
    EXPECT_EQ("MAIN_SKILL_RELEASE", pop.typeTxt->key);
    pop.Init(&Talent(kHealth), nullptr);
    EXPECT_EQ("Talent_108", pop.talentNameTxt->key);
    EXPECT_EQ("MAIN_SKILL_RELEASE", pop.typeTxt->key);
    EXPECT_EQ(TalentSystem::GetActiveData(18001).front()->describe, pop.desTxt->key);
}

TEST_F(TalentPageTest, TheMainSkillPanelOffersToChooseAnOwnedRolesOtherSkill) {
    MainTalentPanel& main = *page->mainTalentPanel;
    main.SelectRole(RoleSystem::GetData(18001));
    ASSERT_EQ(1u, main.mainSkillList.size()) << "one entry per active skill";
    ActiveSkillChild& skill = *main.mainSkillList.front();
    main.SelectChild(&skill);
    EXPECT_TRUE(skill.isSelect);
    EXPECT_EQ(skill.curTalentData->name, main.mainSkillNameTxt->key);
    EXPECT_FALSE(main.selectBtn->Owner().ActiveSelf()) << "already the role's main skill";
    // The role's one active skill is already its main one, so the saved id is cleared to make the
    // panel offer it. The write bypasses the panel, hence the Refresh.
    RoleSystem::GetData(18001)->saveData.activeSkillID = 0;
    main.Refresh();
    ASSERT_TRUE(main.selectBtn->Owner().ActiveSelf());
    main.SelectMainSkill();
    EXPECT_EQ(skill.curTalentData->itemID, RoleSystem::GetData(18001)->saveData.activeSkillID);
    EXPECT_FALSE(main.selectBtn->Owner().ActiveSelf());

    main.SelectRole(RoleSystem::GetData(kVesna));
    EXPECT_EQ(1u, main.mainSkillList.size()) << "entries are made once and serve every role";
    main.SelectChild(main.mainSkillList.front().TryGet());
    EXPECT_TRUE(main.roleLockTxt->Owner().ActiveSelf());
}

TEST(TalentPageRedTipTest, IsOffOnceEveryDevelopedTalentIsAtItsTop) {
    RoleWorld menu(1);
    // Levels are written straight into the talents, so no DNA or unlocking is needed.
    for (TalentData* talent : TalentSystem::GetDevlopData(18001))
        talent->saveData.level = static_cast<int>(talent->tanlentValue.size()) - 1;
    EXPECT_FALSE(TalentPage::CheckDevelopRedTip(18001));
    EXPECT_FALSE(TalentPage::CheckDevelopRedTip(0)) << "a role without talents";
    // Her talents are still below their top, and the tip is on although the role is not owned.
    EXPECT_TRUE(TalentPage::CheckDevelopRedTip(kVesna));
}

}  // namespace
}  // namespace mortwake::testing
