/*
 * Opens, hides and steps back through panels loaded from JSON prefabs, and checks which stay
 * active and at what draw order. The manager keeps a stack of shown panels and gives each new one
 * an order above those already open. Going back hides the top panel, unless a handler was set for
 * it, and reopens a normal panel below. DeskPanel counts its re-layering, which shows whether it
 * was opened again or just left alone.
 */
#include "app/util/upanel_manager.h"

#include <gtest/gtest.h>

#include "app/util/upanel_base.h"
#include "app/util/uparticle_real_time.h"
#include "engine/platform/files.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "support/temp_folder.h"

namespace mortwake {

/// A panel of the tests that counts how often the manager re-layers it.
class DeskPanel : public UPanelBase<DeskPanel> {
public:
    int layered = 0;
    void UpdateLayerOnEnable() { ++layered; }
};
/// A second normal panel.
class ShelfPanel : public UPanelBase<ShelfPanel> {};
/// A pop-up panel.
class NotePanel : public UPanelBase<NotePanel> {};

DESCRIBE(DeskPanel, UPanelCore, METHODS(UpdateLayerOnEnable));
DESCRIBE(ShelfPanel, UPanelCore);
DESCRIBE(NotePanel, UPanelCore);

namespace {

class UPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The inner canvas asks for order 5 within its panel. The panel's own canvas gets 1, so
        // the inner one ends up at 1 + 5 = 6.
        folder.Write("Resources/UIPrefabs/DeskPanel.json",
                     R"({"DeskPanel": {}, "children": {"Inner": {"Canvas": {"sortOrder": 5}}}})");
        // Only this prefab names a panel type; the other two leave it out and are treated as
        // normal panels.
        folder.Write("Resources/UIPrefabs/NotePanel.json", R"({"NotePanel": {"panelType": "Popup"}})");
        folder.Write("Resources/UIPrefabs/ShelfPanel.json",
                     R"({"ShelfPanel": {"needPraticleIgnoreTimeScale": true},
                         "children": {"Sparkle": {"ParticleSystem": {}}}})");
        Files::SetResourceBase(folder.Path());
        // Both roots exist before the manager is added, one for normal panels and one for pop-ups.
        world.CreateObject("_NormalRoot");
        world.CreateObject("_PopupRoot");
        manager = &world.CreateObject("Panels").AddComponent<UPanelManager>();
    }
    // False both for a panel that was never made and for one that is made but inactive.
    bool Shown(const char* name) {
        SceneObject* panel = manager->PanelObject(name);
        return panel && panel->ActiveSelf();
    }
    testing::TempFolder folder;
    World world;
    UPanelManager* manager = nullptr;
};

TEST_F(UPanelTest, APanelThatIgnoresTheTimeScaleRunsItsParticlesOnRealTime) {
    manager->OpenPanel("ShelfPanel");
    manager->OpenPanel("DeskPanel");
    SceneObject* sparkle = manager->PanelObject("ShelfPanel")->Find("Sparkle");
    ASSERT_NE(nullptr, sparkle);
    // The setting stands on the panel but reaches the particle system of its child.
    EXPECT_TRUE(sparkle->GetComponent<ParticleSystem>()->unscaledTime);
    EXPECT_EQ(nullptr, manager->PanelObject("DeskPanel")->GetComponent<UParticleRealTime>());
}

TEST_F(UPanelTest, BackOverAPopupLeavesTheNormalPanelAsItIs) {
    manager->OpenPanel("DeskPanel");
    manager->OpenPanel("NotePanel");
    // Read after the pop-up is open, so that the comparison measures PanelReturn alone.
    const int layered = DeskPanel::Instance()->layered;
    manager->PanelReturn();
    EXPECT_FALSE(Shown("NotePanel"));
    EXPECT_TRUE(Shown("DeskPanel"));
    EXPECT_EQ(std::vector<std::string>{"DeskPanel"}, manager->ShownStack());
    EXPECT_EQ(layered, DeskPanel::Instance()->layered);
}

TEST_F(UPanelTest, BackOverANormalPanelOpensTheOneBelowAgain) {
    manager->OpenPanel("DeskPanel");
    manager->OpenPanel("ShelfPanel");
    const int layered = DeskPanel::Instance()->layered;
    manager->PanelReturn();
    EXPECT_FALSE(Shown("ShelfPanel"));
    // Exactly one more layering shows that the panel below went through opening again, unlike
    // under a pop-up.
    EXPECT_EQ(layered + 1, DeskPanel::Instance()->layered);
    EXPECT_EQ("DeskPanel", manager->TopPanelName());
}

TEST_F(UPanelTest, ASpecialBackHandlerRunsInsteadOfHiding) {
    manager->OpenPanel("ShelfPanel");
    int handled = 0;
    // The handler takes the place of the default step back, so the panel stays up unless the
    // handler hides it.
    manager->SetPanelSpecialFunction("ShelfPanel", {manager, [&] { ++handled; }});
    manager->PanelReturn();
    EXPECT_EQ(1, handled);
    EXPECT_TRUE(Shown("ShelfPanel"));
}

TEST_F(UPanelTest, PanelsStackTheirDrawOrdersAndHandTheRangeBack) {
    manager->OpenPanel("DeskPanel");
    EXPECT_EQ(6, manager->GetPanelRootsLayer(UPanelType::Normal));  // the panel's own canvas 1, its inner one 6
    manager->OpenPanel("ShelfPanel");
    // The next panel starts one above the highest order in use: 6 + 1 = 7.
    EXPECT_EQ(7, manager->PanelObject("ShelfPanel")->GetComponent<Canvas>()->sortOrder);
    manager->HidePanel("ShelfPanel");
    // Hiding gives the order back, so opening and closing panels over and over does not push the
    // orders up.
    EXPECT_EQ(6, manager->GetPanelRootsLayer(UPanelType::Normal));
}

}  // namespace
}  // namespace mortwake
