#include "armoury/role/role_facade_page.h"

#include <gtest/gtest.h>

#include "app/ui_text.h"
#include "armoury/role/facade_item.h"
#include "armoury/role/facade_item_des.h"
#include "armoury/role/role_choice_tag.h"
#include "armoury/role/role_facade_panel.h"
#include "armoury/role/role_panel.h"
#include "armoury/role/role_world.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/player/player_data.h"
#include "data/player/player_data_system.h"
#include "data/role/role_data.h"
#include "data/role/role_facade_data.h"
#include "data/role/role_facade_system.h"
#include "data/role/role_system.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"

namespace mortwake::testing {
namespace {

TEST(RoleFacadePageTest, OpensOnTheOutfitsOfTheFightingRole) {
    RoleWorld menu(3);
    RoleFacadePage* page = menu.pages->ShowPage<RoleFacadePage>();
    ASSERT_TRUE(page);
    menu.Frames(2);
    EXPECT_EQ(page->pageType, RoleFacadePageType::Facade);
    ASSERT_TRUE(page->curRoleData);
    EXPECT_EQ(page->curRoleData->itemID, 18001);
    EXPECT_TRUE(page->roleTags.at(0)->isChoice);
    EXPECT_FALSE(page->roleTags.at(1)->isChoice);
    EXPECT_TRUE(page->roleTags.at(0)->selectObj->ActiveSelf()) << "the in-battle mark";
    EXPECT_TRUE(page->roleTags.at(1)->lockObj->ActiveSelf());
}

}  // namespace
}  // namespace mortwake::testing
