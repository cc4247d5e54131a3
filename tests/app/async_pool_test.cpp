/*
 * Checks how the two object pools load, reuse and rebuild their copies. The fixture writes small
 * templates into a temporary resource folder and steps a world by hand, so a test decides when
 * pending loads and removals get their frames.
 */
#include "app/async_pool.h"

#include <gtest/gtest.h>

#include "app/ui_pool.h"
#include "engine/platform/files.h"
#include "engine/platform/input.h"
#include "engine/scene/world.h"
#include "support/temp_folder.h"

namespace mortwake {
namespace {

class PoolsTest : public ::testing::Test {
protected:
    // The pools find their templates by resource path, so the folder must be filled and set as the
    // base before a test creates a pool.
    void SetUp() override {
        folder.Write("Resources/Prefabs/Effects/Spark.json", R"({"position": [0, 0, 0]})");
        folder.Write("Resources/UI/UIPoolChild/UIPoolBase.json", R"({})");
        Files::SetResourceBase(folder.Path());
    }
    // Steps the world by 0.02 seconds a frame, starting each with a fresh input frame.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Input::BeginFrame();
            world.Step(0.02f);
        }
    }
    testing::TempFolder folder;
    World world;
};

TEST_F(PoolsTest, AnUnloadedPoolLoadsOnFirstUseAndHandsTheCopyLater) {
    // A size of 0 leaves the template unloaded, so the request has to wait: the callback hasn't
    // run when CreateObjectAsync returns, and has run within four frames.
    AsyncPool* pool = AsyncPool::Init("Sparks", "Prefabs/Effects/Spark", 0);
    EXPECT_FALSE(pool->TemplateLoaded());
    SceneObject* got = nullptr;
    pool->CreateObjectAsync(Vec3(1, 2, 3), Quat(1, 0, 0, 0), {pool, [&](SceneObject& object) { got = &object; }});
    EXPECT_EQ(nullptr, got);
    Frames(4);
    ASSERT_NE(nullptr, got);
    EXPECT_EQ(Vec3(1, 2, 3), got->Position());
}

TEST_F(PoolsTest, AnInactiveCopyIsReusedAndActivatedBeforeItMoves) {
    AsyncPool* pool = AsyncPool::Init("Sparks", "Prefabs/Effects/Spark", 2);
    ASSERT_EQ(2, pool->Count());
    SceneObject* first = pool->GetObject();
    // Makes the first of the two copies busy, so the request must take the other. No frame is
    // stepped here: with the template loaded, the callback runs within the call, and the count
    // stays at 2.
    first->SetActive(true);
    SceneObject* got = nullptr;
    pool->CreateObjectAsync(Vec3(0, 5, 0), Quat(1, 0, 0, 0), {pool, [&](SceneObject& object) { got = &object; }});
    ASSERT_NE(nullptr, got);
    EXPECT_NE(first, got);
    EXPECT_TRUE(got->ActiveSelf());
    EXPECT_EQ(2, pool->Count());
}

TEST_F(PoolsTest, InterfaceChildrenAreReusedOnceInactiveAndMadeAgainAfterTheGameEnds) {
    SceneObject& root = world.CreateObject("Pool");
    SceneObject& normal = world.CreateObject("NormalRoot", &root);
    // Kept inactive until modelRoot is filled, so that the pool doesn't wake without its roots.
    root.SetActive(false);
    UIPool& pool = root.AddComponent<UIPool>();
    pool.modelRoot = {Ref<SceneObject>(&normal), Ref<SceneObject>(&normal)};
    root.SetActive(true);
    SceneObject* a = pool.SetUIPool("UIPoolBase", UIPoolRoot::NormalRoot, false, Vec3(0));
    SceneObject* b = pool.SetUIPool("UIPoolBase", UIPoolRoot::NormalRoot, false, Vec3(0));
    EXPECT_NE(a, b);
    // Recovering takes over the first one, shown or not, as a dialogue bubble does.
    EXPECT_EQ(a, pool.SetUIPool("UIPoolBase", UIPoolRoot::NormalRoot, true, Vec3(0)));
    // Without recovering, only an inactive child may be taken over; switching this one off makes
    // it the one reused, now at the new position.
    a->SetActive(false);
    EXPECT_EQ(a, pool.SetUIPool("UIPoolBase", UIPoolRoot::NormalRoot, false, Vec3(0, 40, 0)));
    EXPECT_EQ(40, a->LocalPosition().y);
    pool.GameOverDestory();
    // The destroyed children get a frame to go before the count is read. The request after it
    // shows that the pool still works and starts again from one child.
    Frames(1);
    EXPECT_EQ(0, pool.PooledCount());
    EXPECT_NE(nullptr, pool.SetUIPool("UIPoolBase", UIPoolRoot::NormalRoot, false, Vec3(0)));
    EXPECT_EQ(1, pool.PooledCount());
}

}  // namespace
}  // namespace mortwake
