#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/preferences.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_line.h"
#include "stage/box_lock_rotate_pre.h"
#include "stage/color_flag_img.h"
#include "stage/color_unlock_flag_img.h"
#include "stage/color_unlock_line.h"
#include "stage/door_color_lock_pop.h"
#include "stage/key_lock_core_buttom.h"
#include "stage/key_lock_scenes.h"
#include "stage/open_box_lock_pop.h"
#include "support/temp_folder.h"

namespace mortwake {
namespace {

class KeyLockBench : public ::testing::Test {
protected:
    void SetUp() override {
        store = Preferences::Open(folder.Path());
        Time::SetScale(1);  // the battle goes on behind the key lock
        scene = KeyLockScenes::Instance();
        ASSERT_NE(nullptr, scene);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(1.0f / 45);
    }
    /// Tilts the key a degree a frame until the pin to lift holds in the band, then keeps still, as a player's
    /// thumb would; returns false when the pin never got there.
    bool LiftPin(KeyLockCoreButtom& pin) {
        for (int frame = 0; frame < 400 && !pin.IsSuccess(); ++frame) {
            if (pin.HoldTime() == 0 && scene->isCanMove) scene->RoateMove(0.5f);
            Step();
        }
        return pin.IsSuccess();
    }

    World world;
    testing::TempFolder folder;
    std::unique_ptr<Preferences> store;
    KeyLockScenes* scene = nullptr;
};

TEST_F(KeyLockBench, EveryPinOfEveryLengthCanBeSetAndTheLastOneOpensTheLock) {
    ASSERT_EQ(5u, scene->keyLockCoreButtoms.size());
    int opened = 0;
    scene->SetCallback({scene, [&opened] { ++opened; }});
    scene->Show();
    scene->SetLength(3);
    Step(30);
    EXPECT_TRUE(scene->isCanMove);
    EXPECT_FALSE(scene->keyLockCoreButtoms[3]->Owner().ActiveSelf());
    // The key starts deep, under the last pin in use, and steps back one pin at a time.
    for (int pin = 2; pin >= 0; --pin) {
        ASSERT_TRUE(LiftPin(*scene->keyLockCoreButtoms.at(pin))) << "pin " << pin;
        Step(40);
    }
    EXPECT_EQ(1, opened);
    Step(20);
    EXPECT_FALSE(scene->Owner().ActiveSelf());  // hidden 0.3 s after it opened
    EXPECT_EQ(TeachKey::End, scene->teachKey);
    EXPECT_EQ(2, store->GetInt(KeyLockScenes::Teach_Key));
}

TEST_F(KeyLockBench, TheLongestAndShortestPinsBothReachTheBand) {
    scene->Show();
    for (float length : {1.0f, KeyLockCoreButtom::kMaxLength}) {
        scene->SetLength(1);
        KeyLockCoreButtom& pin = *scene->keyLockCoreButtoms.at(0);
        Vec3 scale = pin.Owner().LocalScale();
        scale.z = length;
        pin.Owner().SetLocalScale(scale);
        scene->ResteKeyTran();
        Step(30);
        EXPECT_TRUE(LiftPin(pin)) << "length " << length;
        Step(20);  // the opened lock hides itself
        EXPECT_FALSE(scene->Owner().ActiveSelf());
        scene->Show();
    }
}

TEST_F(KeyLockBench, ATiltThatWouldReachABoundIsDroppedWhole) {
    scene->Show();
    Step(30);
    scene->roateValue = 0;
    scene->RoateMove(29);
    EXPECT_FLOAT_EQ(29, scene->roateValue);
    scene->RoateMove(2);  // 31 would pass the top
    EXPECT_FLOAT_EQ(29, scene->roateValue);
    scene->RoateMove(-30);  // -1 is the bottom itself
    EXPECT_FLOAT_EQ(29, scene->roateValue);
}

/// The colour lock's page built by hand: six sockets, three wires, three lamps.
class ColorLockBench : public ::testing::Test {
protected:
    void SetUp() override {
        SceneObject& root = world.CreateObject("DoorColorLockPop");
        for (int k = 0; k < 3; ++k) {
            pop_sprites[k] = std::make_shared<Sprite>();
        }
        lock = &root.AddComponent<DoorColorLockPop>();
        for (int i = 0; i < 6; ++i) {
            SceneObject& node = root.AddChild("Node" + std::to_string(i));
            node.SetPosition({i < 3 ? -100.0f : 100.0f, 60.0f * (i % 3), 0});
            auto& socket = node.AddComponent<ColorUnlockFlagImg>();
            socket.isLeft = i < 3;
            lock->nodes[i] = &socket;
        }
        for (int r = 0; r < 3; ++r) {
            SceneObject& wire = root.AddChild("Line" + std::to_string(r));
            wire.AddComponent<UiLine>();
            lock->lines[r] = &wire.AddComponent<ColorUnlockLine>();
            lock->flags[r] = &root.AddChild("Flag" + std::to_string(r)).AddComponent<ColorFlagImg>();
            lock->configColorSps[r] = pop_sprites[r];
        }
        lock->SetCallback({lock, [this] { ++succeeded; }}, {lock, [this] { ++failed; }});
    }
    ColorUnlockFlagImg& Node(int i) { return *lock->nodes[i]; }
    /// Drags from socket `from` and drops on socket `to`.
    void Drag(int from, int to) {
        ColorUnlockLine& wire = *Node(from).imgLine;
        lock->DragBegin(Node(from).isLeft ? *wire.tailFlag : *wire.headFlag);
        lock->PointEnter(Node(to));
        lock->DragEnd();
    }
    int Connected() const {
        int n = 0;
        for (const auto& wire : lock->lines) n += wire->IsSuccess();
        return n;
    }

    World world;
    std::shared_ptr<Sprite> pop_sprites[3];
    DoorColorLockPop* lock = nullptr;
    int succeeded = 0, failed = 0;
};

TEST_F(ColorLockBench, EveryDealShowsEachColourOnceAColumnAndAtMostOneRowConnected) {
    for (int deal = 0; deal < 200; ++deal) {
        lock->ResetLine();
        std::set<int> left, right;
        int lit = 0;
        for (int r = 0; r < 3; ++r) {
            left.insert(Node(r).KEY());
            right.insert(Node(r + 3).KEY());
            lit += lock->flags[r]->Lit();
            EXPECT_EQ(lock->lines[r]->IsSuccess(), Node(r).KEY() == Node(r + 3).KEY());
        }
        ASSERT_EQ(3u, left.size());
        ASSERT_EQ(3u, right.size());
        ASSERT_LE(Connected(), 1);
        ASSERT_EQ(Connected(), lit);
    }
}

TEST_F(ColorLockBench, MatchingColoursOpenItAndOneWrongDropFailsIt) {
    lock->ResetLine();
    // Wire every left socket to the right socket of its colour; a wire already connected is left alone.
    for (int r = 0; r < 3 && succeeded == 0; ++r) {
        if (lock->lines[r]->IsSuccess()) continue;
        // The loose end is taken from the right, so the left socket is the fixed end.
        for (int s = 3; s < 6; ++s) {
            if (Node(s).KEY() == Node(r).KEY()) {
                lock->DragBegin(Node(r));
                lock->PointEnter(Node(s));
                lock->DragEnd();
                break;
            }
        }
    }
    EXPECT_EQ(1, succeeded);
    EXPECT_EQ(0, failed);

    lock->ResetLine();
    int row = lock->lines[0]->IsSuccess() ? 1 : 0;
    lock->DragBegin(Node(row));
    lock->PointExit();  // let go over nothing: the wire snaps back for free
    lock->DragEnd();
    EXPECT_EQ(0, failed);
    lock->DragBegin(Node(row));
    lock->PointEnter(Node(row + 3));  // back on its own socket, of another colour
    lock->DragEnd();
    EXPECT_EQ(1, failed);
    EXPECT_EQ(1, succeeded);
}

TEST_F(ColorLockBench, TheBackKeyLeavesTheLockOpen) {
    lock->Owner().SetActive(true);
    lock->OnBack();
    EXPECT_TRUE(lock->Owner().ActiveSelf());
    EXPECT_EQ(0, failed);
}

TEST(BoxLockWheel, ATurnReadsTheDigitBelowItsFaceAndAWholeTurnReadsNone) {
    struct Case {
        float degrees;
        int digit;
    };
    for (const Case& c : {Case{324, 1}, Case{324.01f, 0}, Case{36, 9}, Case{35.9f, 9}, Case{0, 10}, Case{180, 5}}) {
        EXPECT_EQ(c.digit, BoxLockRotatePre::DigitOf(c.degrees)) << c.degrees;
    }
}

TEST(BoxLockWheel, AWheelReachesFullSpeedHalfASecondAfterItStarts) {
    World world;
    Time::SetScale(0);
    auto& wheel = world.CreateObject("Wheel").AddComponent<BoxLockRotatePre>();
    wheel.ActiveRoate();
    for (int i = 0; i < 10; ++i) world.Step(0.05f);
    EXPECT_FLOAT_EQ(360, wheel.nowSpeed);
    const float before = wheel.xRotateValue;
    world.Step(0.05f);
    EXPECT_NEAR(18, wheel.xRotateValue - before, 1e-3f);
    Time::SetScale(1);
}

}  // namespace
}  // namespace mortwake
