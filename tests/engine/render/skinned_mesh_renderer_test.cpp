/*
 * Checks how SkinnedMeshRenderer bends a mesh by its bones, moves to another skeleton, and
 * combines several parts into one. A box with two bones, built by TwoBoneBox and rigged by Rig,
 * serves most tests; moving the Top bone shows in the bounds after the next world step. The static
 * Skin, first checked against numbers worked out by hand, is then the yardstick for frames that
 * are stepped with drawing off, where the bounds must be right at once and the vertices may follow
 * later.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/application.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "render_fixture.h"

namespace mortwake {
namespace {

/// A 1 m box standing on the origin whose top four corners follow bone 1 ("Top") and the rest bone 0 ("Base").
std::shared_ptr<Mesh> TwoBoneBox() {
    // Box is centred on the origin, so its corners are first lifted from -0.5..0.5 to 0..1. Only
    // then does y > 0.5 pick out the top ones. Each vertex has weight 1 on one bone, and the other
    // three slots have weight 0.
    auto mesh = Mesh::Box(Vec3(1));
    for (Vec3& position : mesh->positions) position.y += 0.5f;
    for (const Vec3& position : mesh->positions) {
        bool top = position.y > 0.5f;
        mesh->boneIndices.push_back(glm::u16vec4(top ? 1 : 0, 0, 0, 0));
        mesh->boneWeights.push_back(Vec4(1, 0, 0, 0));
    }
    mesh->boneNames = {"Base", "Top"};
    // A bind pose undoes the bone's place at rest. Top rests 1 m up, so its matrix moves down by
    // 1, and the two cancel until the bone is moved.
    mesh->bindPoses = {Mat4(1), glm::translate(Mat4(1), Vec3(0, -1, 0))};
    // The arrays above were written directly, so the mesh has to be told that they changed.
    mesh->MarkChanged();
    return mesh;
}

// Keeps a world and an offscreen window like the other render tests, with the camera 1 m up so
// that a box standing on the origin can grow upwards in view.
class SkinnedMeshRendererTest : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        window_ = Window::Open({.title = "skin test", .size = {64, 64}, .offscreen = true}, &error);
        ASSERT_TRUE(window_) << error;
        SceneObject& eye = world_.CreateObject("Camera");
        eye.SetPosition({0, 1, -6});
        Camera& camera = eye.AddComponent<Camera>();
        // The background colour is left at its default, which the first test reads as black.
        camera.clearFlags = ClearMode::SolidColor;
    }
    void TearDown() override {
        world_.DestroySceneObjects();
        world_.Step(0.02f);
    }

    /// A skeleton Base > Top (Top 1 m up) and a box bent by it.
    SkinnedMeshRenderer& Rig(SceneObject& object) {
        // The bones hang below the object, so moving the object carries the whole skeleton along.
        SceneObject& base = object.AddChild("Base");
        SceneObject& top = base.AddChild("Top");
        top.SetLocalPosition({0, 1, 0});
        auto& skin = object.AddComponent<SkinnedMeshRenderer>();
        skin.mesh = TwoBoneBox();
        // The order counts: boneIndices refer to places in this list, so it has to match the
        // mesh's boneNames and bindPoses, Base first and Top second.
        skin.bones = {&base, &top};
        skin.shadowCasting = ShadowCasting::Off;
        auto material = std::make_shared<Material>(Shader::Find("Unlit"));
        material->SetColor("_Color", Color(1, 0, 0));
        skin.SetSharedMaterial(material);
        return skin;
    }

    // Declared before world_ and so destroyed after it.
    std::unique_ptr<Window> window_;
    World world_;
};

TEST_F(SkinnedMeshRendererTest, ABoneMovesItsVerticesOnScreenAndTheBounds) {
    SceneObject& body = world_.CreateObject("Body");
    SkinnedMeshRenderer& skin = Rig(body);
    world_.Step(0.02f);
    RenderSystem& system = world_.Get<RenderSystem>();
    // 1.8 m up is above the box in its bind pose.
    Vec3 above = world_.Find("Camera")->GetComponent<Camera>()->WorldToScreenPoint({0, 1.8f, 0});
    // Turns the screen point, which counts y upwards, into an image row counted from the top of
    // the 64 rows.
    int x = static_cast<int>(above.x), y = 63 - static_cast<int>(above.y);
    ExpectColor(system.ReadFrame(), x, y, {0, 0, 0}, "above the box at rest");
    EXPECT_NEAR(skin.WorldBounds().Max().y, 1, 1e-4f);

    // Top goes from 1 to 2 m while its bind pose still takes 1 away, so its corners move from y 1
    // to y 2 and the box now covers the point at 1.8.
    world_.Find("Body/Base/Top")->SetLocalPosition({0, 2, 0});
    world_.Step(0.02f);
    ExpectColor(system.ReadFrame(), x, y, {255, 0, 0}, "the stretched box reaches it");
    EXPECT_NEAR(skin.WorldBounds().Max().y, 2, 1e-4f);
    EXPECT_NEAR(skin.WorldBounds().Min().y, 0, 1e-4f) << "the base bone's vertices stay";
}

// First moves a part onto another skeleton by bone names, then joins it with one on its own
// skeleton. Vertices of the joined mesh must go on following the bones of the part they came from.
TEST_F(SkinnedMeshRendererTest, RerigFollowsBonesByNameAndCombineKeepsEachPartOnItsBones) {
    SceneObject& body = world_.CreateObject("Body");
    SkinnedMeshRenderer& own = Rig(body);
    SceneObject& other = world_.CreateObject("Other");
    other.SetPosition({3, 0, 0});
    SceneObject& otherBase = other.AddChild("Base");
    otherBase.AddChild("Top").SetLocalPosition({0, 3, 0});
    other.AddChild("Unrelated");

    SceneObject& clothes = world_.CreateObject("Clothes");
    SkinnedMeshRenderer& part = Rig(clothes);
    // The returned list is empty because both names were found. The extra child of the other
    // skeleton does no harm.
    EXPECT_TRUE(part.Rerig(other).empty());
    world_.Step(0.02f);
    // The other Top is at 3 m, so the upper corners land at 1 + (3 - 1) = 3. The x of 3 comes from
    // the bones alone, as the Clothes object itself stays at the origin.
    EXPECT_NEAR(part.WorldBounds().Max().y, 3, 1e-4f) << "the clothes follow the other skeleton";
    EXPECT_NEAR(part.WorldBounds().center.x, 3, 1e-4f);

    SceneObject& whole = world_.CreateObject("Whole");
    auto& combined = whole.AddComponent<SkinnedMeshRenderer>();
    SkinnedMeshRenderer* parts[] = {&own, &part};
    combined.Combine(parts);
    ASSERT_EQ(combined.mesh->SubMeshCount(), 2u);
    ASSERT_EQ(combined.bones.size(), 4u) << "bones and bind poses repeat for each part";
    EXPECT_EQ(combined.mesh->bindPoses.size(), 4u);
    EXPECT_EQ(combined.SharedMaterials().size(), 2u);
    own.SetEnabled(false);
    part.SetEnabled(false);
    world_.Step(0.02f);
    Bounds bounds = combined.WorldBounds();
    // One box is around x 0 and the other around x 3, each reaching 0.5 m to both sides, so the
    // bounds run from -0.5 to 3.5.
    EXPECT_NEAR(bounds.Min().x, -0.5f, 1e-4f);
    EXPECT_NEAR(bounds.Max().x, 3.5f, 1e-4f);
    EXPECT_NEAR(bounds.Max().y, 3, 1e-4f);
    // The second part's vertices use its own bones, offset past the first part's two.
    size_t half = combined.mesh->positions.size() / 2;
    for (size_t i = 0; i < combined.mesh->positions.size(); ++i) {
        int bone = combined.mesh->boneIndices[i].x;
        // The combined positions are still those of the bind pose, so y > 0.5 tells a top vertex.
        // The first part expects bones 0 and 1, the second 2 and 3.
        int expected = (i >= half ? 2 : 0) + (combined.mesh->positions[i].y > 0.5f ? 1 : 0);
        EXPECT_EQ(bone, expected) << "vertex " << i;
    }
}

// Parts with the same material are gathered into one submesh even when another part stands between
// them, so the number of draws depends on the materials and not on the parts.
TEST_F(SkinnedMeshRendererTest, CombinedPartsThatShareAMaterialAreOneRunOfTriangles) {
    SkinnedMeshRenderer& first = Rig(world_.CreateObject("First"));
    SkinnedMeshRenderer& second = Rig(world_.CreateObject("Second"));
    SkinnedMeshRenderer& third = Rig(world_.CreateObject("Third"));
    // Rig makes a new material on each call, so without this line the three parts would have
    // three.
    second.SetSharedMaterial(first.SharedMaterials().at(0));
    auto& combined = world_.CreateObject("Whole").AddComponent<SkinnedMeshRenderer>();
    // The two that share a material are first and last, which forces the triangles to be regrouped
    // while the vertices keep the order of the parts.
    SkinnedMeshRenderer* parts[] = {&first, &third, &second};
    combined.Combine(parts);
    ASSERT_EQ(combined.SharedMaterials().size(), 2u);
    EXPECT_EQ(combined.SharedMaterials().at(0), first.SharedMaterials().at(0)) << "in the order first seen";
    EXPECT_EQ(combined.SharedMaterials().at(1), third.SharedMaterials().at(0));
    ASSERT_EQ(combined.mesh->SubMeshCount(), 2u);
    const size_t boxIndices = first.mesh->indices.size();
    EXPECT_EQ(combined.mesh->GetSubMesh(0).indexCount, 2 * boxIndices);
    EXPECT_EQ(combined.mesh->GetSubMesh(1).indexCount, boxIndices);
    // The shared run ends with the last part's box, whose vertices come after the first two parts'.
    const size_t boxVertices = first.mesh->positions.size();
    const auto& indices = combined.mesh->indices;
    // Indices run first, second, third while vertices run first, third, second. The second third
    // of the indices therefore points past two boxes of vertices, and the last third stays below
    // that mark.
    EXPECT_GE(*std::min_element(indices.begin() + boxIndices, indices.begin() + 2 * boxIndices), 2 * boxVertices);
    EXPECT_LT(*std::max_element(indices.begin() + 2 * boxIndices, indices.end()), 2 * boxVertices);
}

// Combining does not merge bones that two parts have in common; each part keeps slots of its own.
// That is what lets one part be moved to another bone later without taking the other along.
TEST_F(SkinnedMeshRendererTest, PartsCombinedOnOneSkeletonFollowABoneOfTheirOwnOnceGivenOne) {
    SceneObject& body = world_.CreateObject("Body");
    SkinnedMeshRenderer& first = Rig(body);
    auto& second = world_.CreateObject("Clothes").AddComponent<SkinnedMeshRenderer>();
    second.mesh = TwoBoneBox();
    second.bones = first.bones;
    auto& combined = world_.CreateObject("Whole").AddComponent<SkinnedMeshRenderer>();
    SkinnedMeshRenderer* parts[] = {&first, &second};
    combined.Combine(parts);
    ASSERT_EQ(combined.bones.size(), 4u);
    first.SetEnabled(false);
    second.SetEnabled(false);
    SceneObject& top = *world_.Find("Body/Base/Top");
    top.SetLocalPosition({0, 2, 0});
    world_.Step(0.02f);
    EXPECT_NEAR(combined.WorldBounds().Max().y, 2, 1e-4f) << "both parts on the one skeleton's top";
    SceneObject& lifted = world_.CreateObject("Lifted");
    lifted.SetPosition({0, 3.5f, 0});
    // Slot 3 is the second part's Top: two slots for the first part, then Base and Top. Its
    // corners go to 3.5 + 1 - 1 = 3.5, while the first part's stay at 2.
    combined.bones[3] = &lifted;
    world_.Step(0.02f);
    EXPECT_NEAR(combined.WorldBounds().Max().y, 3.5f, 1e-4f) << "the second part's top on a bone of its own";
    combined.bones[3] = &top;
    world_.Step(0.02f);
    EXPECT_NEAR(combined.WorldBounds().Max().y, 2, 1e-4f);
}

// Calls Skin directly with matrices made by hand, so no window, world or skeleton is involved.
TEST(SkinnedMeshSkin, EachVertexFollowsItsOneBoneTheBlendOfSeveralOrStaysWithNone) {
    Mesh source;
    // One vertex a case: held whole by bone 1, shared half and half, held by none, held by weights that do not
    // add up to 1 (divided by their total).
    source.positions = {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}};
    source.normals = {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}};
    source.boneIndices = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}};
    source.boneWeights = {{1, 0, 0, 0}, {0.5f, 0.5f, 0, 0}, {0, 0, 0, 0}, {0.25f, 0.25f, 0, 0}};
    // Bone 0 stays; bone 1 turns a quarter about y and lifts by 2.
    const Mat4 palette[] = {
        Mat4(1), glm::translate(Mat4(1), Vec3(0, 2, 0)) * glm::rotate(Mat4(1), glm::radians(90.0f), Vec3(0, 1, 0))};
    Mesh bent;
    SkinnedMeshRenderer::Skin(source, palette, bent);
    // The matrix turns first and lifts second: a quarter turn about y takes (1, 0, 0) to (0, 0,
    // -1), and the lift makes it (0, 2, -1).
    const Vec3 turned(0, 2, -1);
    // Half of each place is (0.5, 1, -0.5). The last vertex gets the same result, since 0.25 of a
    // total of 0.5 is again one half.
    const Vec3 expected[] = {turned, (Vec3(1, 0, 0) + turned) * 0.5f, Vec3(1, 0, 0), (Vec3(1, 0, 0) + turned) * 0.5f};
    for (size_t v = 0; v < std::size(expected); ++v) {
        EXPECT_NEAR(glm::length(bent.positions[v] - expected[v]), 0, 1e-5f) << "vertex " << v;
        // The blended normal would be (0.5, 0, -0.5), about 0.71 long, so Skin has to bring it
        // back to length 1.
        EXPECT_NEAR(glm::length(bent.normals[v]), 1, 1e-5f) << "vertex " << v << "'s normal stays a unit";
    }
    // A normal is a direction: it takes the bone's turn but not its lift of 2.
    EXPECT_NEAR(glm::length(bent.normals[0] - Vec3(0, 0, -1)), 0, 1e-5f);
    EXPECT_NEAR(bent.LocalBounds().Max().y, 2, 1e-5f);
    EXPECT_NEAR(bent.LocalBounds().Min().z, -1, 1e-5f);
}

// With drawing off the renderer may put off bending the vertices, but not the bounds that culling
// needs. The work put off has to be done in the next drawn frame, even if no bone moves in
// between.
TEST_F(SkinnedMeshRendererTest, VerticesBentInFramesNotDrawnCatchUpWhenOneIsDrawn) {
    SceneObject& body = world_.CreateObject("Body");
    SkinnedMeshRenderer& skin = Rig(body);
    world_.Step(0.02f);
    SceneObject& top = *world_.Find("Body/Base/Top");
    // A quarter turn about z tips the top corners sideways, and their normals with them.
    top.SetLocalRotation(math::FromEuler({0, 0, 90}));
    Mesh expected;
    // Base stands unturned at the origin, so its matrix is the identity. Top's is its place in the
    // world times its bind pose, the same product that the renderer must arrive at.
    const Mat4 palette[] = {Mat4(1), top.LocalToWorld() * skin.mesh->bindPoses[1]};
    SkinnedMeshRenderer::Skin(*skin.mesh, palette, expected);
    Application::SetDrawing(false);
    world_.Step(0.02f);
    Application::SetDrawing(true);
    // The bounds follow at once, to the bit, though only one of each repeated corner was bent for them.
    EXPECT_EQ(skin.SkinnedMesh().LocalBounds().Min(), expected.LocalBounds().Min());
    EXPECT_EQ(skin.SkinnedMesh().LocalBounds().Max(), expected.LocalBounds().Max());
    // Turned about the bone at y 1, corners that were 0.5 m to the side are now 0.5 m above and
    // below it, so the highest is at 1.5.
    EXPECT_NEAR(skin.WorldBounds().Max().y, 1.5f, 1e-4f);
    // Nothing has moved since the last step, so an unchanged pose must not be taken to mean that
    // the vertices are up to date.
    world_.Step(0.02f);
    // The sizes are asserted first because the loop below indexes both meshes by the same number.
    ASSERT_EQ(skin.SkinnedMesh().positions.size(), expected.positions.size());
    ASSERT_EQ(skin.SkinnedMesh().normals.size(), expected.normals.size());
    for (size_t v = 0; v < expected.positions.size(); ++v) {
        EXPECT_NEAR(glm::length(skin.SkinnedMesh().positions[v] - expected.positions[v]), 0, 1e-5f) << "vertex " << v;
        EXPECT_NEAR(glm::length(skin.SkinnedMesh().normals[v] - expected.normals[v]), 0, 1e-5f) << "vertex " << v;
    }
}

// Guards the shortcut for frames that are not drawn, where the bounds come without the whole mesh
// being bent. If one kind of vertex were left out or bent differently, a side of the bounds would
// be off.
TEST_F(SkinnedMeshRendererTest, BoundsOfAFrameNotDrawnMatchTheWholeBendForEveryKindOfVertex) {
    // Each kind of vertex reaches furthest along an axis of its own, and the kinds are interleaved with repeats,
    // as a flat-shaded body's corners are: held by bone 0, by bone 1, blended, held by none, held by a bone past
    // the skeleton's end (it stays, as one held by none).
    struct Kind {
        // The furthest point of this kind in the mesh's own space; the loop below also places
        // vertices part of the way there.
        Vec3 reach;
        glm::u16vec4 bones;
        Vec4 weights;
    };
    const Kind kinds[] = {{{0, 0, -3}, {0, 0, 0, 0}, {1, 0, 0, 0}},
                          {{0, 3, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}},
                          {{3, 1, 0}, {0, 1, 0, 0}, {0.3f, 0.6f, 0, 0}},
                          {{-3, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
                          {{0, -1, 3}, {7, 0, 0, 0}, {1, 0, 0, 0}}};
    auto mesh = std::make_shared<Mesh>();
    for (int repeat = 0; repeat < 3; ++repeat) {
        for (const Kind& kind : kinds) {
            // The furthest vertex comes in the middle of each three, neither first nor last, so a
            // shortcut that looked only at the ends of a run would miss it.
            for (float share : {0.2f, 1.0f, 0.6f}) {
                // Passes 0 and 2 give exactly the same positions and pass 1 is shifted by 0.1, so
                // there are true repeats as well as near ones among the 45 vertices.
                mesh->positions.push_back(kind.reach * share + Vec3(0.1f * static_cast<float>(repeat % 2)));
                mesh->boneIndices.push_back(kind.bones);
                mesh->boneWeights.push_back(kind.weights);
            }
        }
    }
    mesh->boneNames = {"Base", "Top"};
    mesh->bindPoses = {Mat4(1), glm::translate(Mat4(1), Vec3(0, -1, 0))};
    mesh->MarkChanged();
    SceneObject& body = world_.CreateObject("Body");
    SkinnedMeshRenderer& skin = Rig(body);
    // Replaces the box that Rig set. The new mesh has the same two bones in the same order, so
    // skin.bones still fits.
    skin.mesh = mesh;
    skin.updateWhenOffscreen = true;
    SceneObject& base = *world_.Find("Body/Base");
    SceneObject& top = *world_.Find("Body/Base/Top");
    // Stays off for the three poses, so no drawn frame comes between them to bring the vertices up
    // to date.
    Application::SetDrawing(false);
    for (const Vec3& turn : {Vec3(0, 0, 0), Vec3(20, 0, 25), Vec3(-15, 30, 10)}) {
        // Top is a child of Base and turns with it, so its matrix holds both rotations. The first
        // pose is the rest pose, with no turn at all.
        base.SetLocalRotation(math::FromEuler(turn * 0.5f));
        top.SetLocalRotation(math::FromEuler(turn));
        world_.Step(0.02f);
        Mesh expected;
        const Mat4 palette[] = {base.LocalToWorld() * mesh->bindPoses[0], top.LocalToWorld() * mesh->bindPoses[1]};
        SkinnedMeshRenderer::Skin(*mesh, palette, expected);
        // Compared exactly, without a tolerance: the shortcut must give the same floating-point
        // results as bending the whole mesh.
        EXPECT_EQ(skin.SkinnedMesh().LocalBounds().Min(), expected.LocalBounds().Min()) << "turned " << turn.z;
        EXPECT_EQ(skin.SkinnedMesh().LocalBounds().Max(), expected.LocalBounds().Max()) << "turned " << turn.z;
    }
    Application::SetDrawing(true);
}

}  // namespace
}  // namespace mortwake
