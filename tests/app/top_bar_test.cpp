/*
 * Checks that the top bar flies its money effects as copies of a template and uses landed copies
 * again. SetEffect() starts a flight at once, moneyEffectList holds the copies, and a copy whose
 * owner is inactive is free.
 */
#include "app/top_bar.h"

#include <gtest/gtest.h>

#include "battle_ui/earn_money_effect.h"
#include "menu/menu_world.h"

namespace mortwake::testing {
namespace {

TEST(TopBarOwnEffects, FlyFromTheBarsOwnCopiesAndReuseThemOnceLanded) {
    MenuWorld menu;
    menu.pages->ShowTopBar(true, true);
    TopBar* bar = menu.pages->Topbar();
    ASSERT_NE(nullptr, bar);
    ASSERT_NE(nullptr, bar->moneyPre.TryGet()) << "the shipped bar carries the template of its fly effect";
    SceneObject* target = bar->coinPos.TryGet();
    ASSERT_NE(nullptr, target);

    bar->SetEffect(target, nullptr);
    // No time has passed since the first call, so that copy is still flying and a second one is
    // made.
    bar->SetEffect(target, nullptr);
    ASSERT_EQ(2u, bar->moneyEffectList.size()) << "both flights were under way at once";
    for (const auto& effect : bar->moneyEffectList) {
        EXPECT_TRUE(effect->Owner().ActiveSelf());
        EXPECT_EQ(bar->moneyTran.TryGet(), effect->Owner().Parent());
        EXPECT_EQ(target, effect->Target.TryGet());
    }
    EXPECT_FALSE(bar->moneyPre->Owner().ActiveSelf()) << "the template itself never flies";

    // Two seconds outlast a flight; landed copies are switched off but stay in the list.
    menu.Seconds(2);
    for (const auto& effect : bar->moneyEffectList) EXPECT_FALSE(effect->Owner().ActiveSelf()) << "landed";
    bar->SetEffect(bar->diamondPos.TryGet(), nullptr);
    EXPECT_EQ(2u, bar->moneyEffectList.size()) << "a landed effect flies again rather than a new copy";
    // The first free copy in the list was taken and given the new target.
    EXPECT_EQ(bar->diamondPos.TryGet(), bar->moneyEffectList.front()->Target.TryGet());
}

}  // namespace
}  // namespace mortwake::testing
