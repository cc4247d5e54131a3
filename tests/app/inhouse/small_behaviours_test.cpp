/*
 * Checks three small scene components: a scrolling texture offset, a render queue setter and a
 * follower. The first two work while the world steps, so their tests go through Frame(); the
 * follower is called directly through SetFollow().
 */
#include <gtest/gtest.h>

#include "app/inhouse/drevo_follow.h"
#include "app/inhouse/drevo_render_queue.h"
#include "app/inhouse/drevo_uv_anim.h"
#include "engine/platform/input.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace mortwake {
namespace {

class SmallBehavioursTest : public ::testing::Test {
protected:
    void Frame(float seconds) {
        Input::BeginFrame();
        world.Step(seconds);
    }
    World world;
};

TEST_F(SmallBehavioursTest, TheUVScrollWrapsWithinItsBoundsInTheSameFrame) {
    SceneObject& object = world.CreateObject("Water");
    auto material = std::make_shared<Material>();
    material->SetTexture(DrevoUVAnim::kMainTexture, Texture::White());
    material->SetTextureOffset(DrevoUVAnim::kMainTexture, {0.95f, 0});
    // The test keeps its own pointer to the material, because the scroll writes its offset into
    // this same object.
    object.AddComponent<MeshRenderer>().materials = {material};
    auto& scroll = object.AddComponent<DrevoUVAnim>();
    scroll.offsetSpeed = {1, 0};
    Frame(0);  // start: takes the material and its offset
    // The offset becomes 0.95 + 1 × 0.1 = 1.05 and wraps to 0.05 in this frame, not in the next.
    Frame(0.1f);
    EXPECT_NEAR(0.05f, scroll.CurrentOffset().x, 1e-5);
    EXPECT_NEAR(0.05f, material->GetTextureOffset(DrevoUVAnim::kMainTexture).x, 1e-5);
}

TEST_F(SmallBehavioursTest, TheRenderQueueReachesEveryMaterialOfEveryRenderer) {
    SceneObject& object = world.CreateObject("Glow");
    // Gathers the four materials of both renderers, so a setter that stopped at the first renderer
    // or the first slot would fail.
    std::vector<std::shared_ptr<Material>> all;
    for (int r = 0; r < 2; ++r) {
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.materials = {std::make_shared<Material>(), std::make_shared<Material>()};
        all.insert(all.end(), renderer.materials.begin(), renderer.materials.end());
    }
    auto& queue = object.AddComponent<DrevoRenderQueue>();
    queue.renderQueueBase = 3100;
    Frame(0.02f);
    for (const auto& material : all) EXPECT_EQ(3100, material->RenderQueue());
    // One frame is enough: the component switches itself off after setting the queues.
    EXPECT_FALSE(queue.Enabled());
}

TEST_F(SmallBehavioursTest, FollowCopiesOnlyTheChosenAxes) {
    SceneObject& leader = world.CreateObject("Leader");
    SceneObject& follower = world.CreateObject("Follower");
    follower.SetPosition({1, 2, 3});
    auto& follow = follower.AddComponent<DrevoFollow>();
    follow.target = Ref<SceneObject>(&leader);
    follow.isPosY = false;
    follow.isRot = false;
    leader.SetPosition({7, 8, 9});
    follow.SetFollow();
    // x and z come from the leader, as those axes are followed by default, while y keeps the
    // follower's own 2.
    EXPECT_EQ(Vec3(7, 2, 9), follower.Position());
}

}  // namespace
}  // namespace mortwake
