/*
 * Checks how PlayerSkinBinder dresses the role's body in default parts, in outfits from the table
 * and in parts built by hand. Each test has its own World, a fresh Player1 body and preferences in
 * a temporary folder, and finds the worn parts by name in the binder's SkinDic. DoBindSkin puts on
 * the defaults, Bind hands over a whole list of outfits and steps the world, and BuildPlayer adds
 * a single part from a PlayerSkin source. The expected results cover bones, layers, parents and
 * materials as well as which parts are present.
 */
#include "armoury/player_skin_binder.h"

#include <gtest/gtest.h>

#include "armoury/player_skin.h"
#include "battle/player.h"
#include "battle/player_bag_hold.h"
#include "data/role/role_facade_data.h"
#include "data/role/role_facade_system.h"
#include "engine/platform/preferences.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "support/temp_folder.h"

namespace mortwake {
namespace {

constexpr int kHelmet = 21003;   // Rook's second head outfit
constexpr int kDyedTop = 21005;  // Rook's second clothes, a material swap
constexpr int kRadio = 21007;    // Rook's second back part

class SkinBinderTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = Preferences::Open(folder.Path());
        std::vector<std::string> errors;
        body = Template::Instantiate("Prefabs/Player/Player1", nullptr, &errors);
        ASSERT_TRUE(body);
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        ASSERT_TRUE(errors.empty()) << errors.front();
        binder = body->GetComponent<PlayerSkinBinder>();
        ASSERT_TRUE(binder);
    }

    // Looks with find, so asking for a part that is not worn gives null and leaves the dictionary
    // unchanged.
    SceneObject* Part(const std::string& name) const {
        auto found = binder->SkinDic().find(name);
        return found == binder->SkinDic().end() ? nullptr : found->second.TryGet();
    }

    // Clothes that only swap a material add no entry to SkinDic, so the colour of the body's own
    // Top is where they can be seen.
    Color TopColour() const {
        return body->Find("Top")->GetComponent<SkinnedMeshRenderer>()->GetMaterials().at(0)->GetColor("_Color");
    }

    // The list is everything to be worn, not an addition to the last one: an outfit left out comes
    // off, and an empty list brings back the defaults.
    void Bind(std::initializer_list<int> ids) {
        std::vector<RoleFacadeData*> outfits;
        for (int id : ids) outfits.push_back(RoleFacadeSystem::GetData(id));
        binder->BindSKin(outfits);
        world.Step(0.02f);  // removed parts go at the end of the frame
    }

    // Members are destroyed in reverse order, so the world goes before the preferences, and the
    // preferences before the folder they were opened on. The raw pointers own nothing.
    testing::TempFolder folder;
    std::unique_ptr<Preferences> store;
    World world;
    SceneObject* body = nullptr;
    PlayerSkinBinder* binder = nullptr;
};

TEST_F(SkinBinderTest, DressesTheRoleInItsDefaultPartsOnItsOwnSkeleton) {
    binder->DoBindSkin();
    ASSERT_EQ(binder->SkinDic().size(), 2u);  // the clothes are a material swap, not a part
    SceneObject* cap = Part("Rook_Head_0");
    ASSERT_TRUE(cap);
    EXPECT_EQ(cap->Parent(), body);
    EXPECT_EQ(cap->Layer(), PlayerSkinBinder::kPartLayer);
    auto* renderer = cap->GetComponent<SkinnedMeshRenderer>();
    ASSERT_TRUE(renderer && renderer->mesh);
    ASSERT_FALSE(renderer->bones.empty());
    // The part comes with bones of its own template. They must be exchanged for the body's, or the
    // cap would not follow the role's movements.
    for (const Ref<SceneObject>& bone : renderer->bones) {
        ASSERT_TRUE(bone);
        EXPECT_TRUE(bone->IsChildOf(*body)) << bone->Name() << " is not the character's own bone";
    }
    // Skinning pairs each bone with the bind pose at the same index, so the two lists must be
    // equally long.
    EXPECT_EQ(renderer->bones.size(), renderer->mesh->bindPoses.size());
    EXPECT_EQ(renderer->shadowCasting, ShadowCasting::Off);

    // The back part brings the holder of the holstered guns, hung on the chest.
    Player* player = body->GetComponent<Player>();
    ASSERT_TRUE(player->playerBagHold);
    EXPECT_EQ(player->playerBagHold->Owner().Parent(), body->Find("Hips/Spine/Chest/Back"));
    EXPECT_EQ(player->playerBagHold->list.size(), 2u);
    EXPECT_EQ(TopColour(), Color::White());
}

TEST_F(SkinBinderTest, OutfitsReplaceTheDefaultPartsTheyCoverAndComeOffAgain) {
    binder->DoBindSkin();
    // Kept to compare identity later: an equal name alone would not show that the pack had been
    // rebuilt.
    SceneObject* pack = Part("Rook_Bag_0");
    ASSERT_TRUE(pack);

    Bind({kHelmet, kDyedTop});
    EXPECT_FALSE(Part("Rook_Head_0"));
    EXPECT_TRUE(Part("Rook_Head_1"));
    EXPECT_EQ(Part("Rook_Bag_0"), pack) << "a default part no outfit covers stays as it was";
    EXPECT_NE(TopColour(), Color::White());

    // Neither the helmet nor the dyed top is in this list, so head and clothes fall back to their
    // defaults while the radio replaces the default pack.
    Bind({kRadio});
    EXPECT_FALSE(Part("Rook_Head_1"));
    EXPECT_FALSE(Part("Rook_Bag_0"));
    EXPECT_TRUE(Part("Rook_Bag_1"));
    EXPECT_TRUE(Part("Rook_Head_0"));
    EXPECT_EQ(TopColour(), Color::White()) << "the default clothes swap back in";

    Bind({});
    EXPECT_TRUE(Part("Rook_Bag_0"));
    EXPECT_FALSE(Part("Rook_Bag_1"));
}

TEST_F(SkinBinderTest, BindingTheSameListAgainBuildsNothingNew) {
    Bind({kHelmet});
    SceneObject* helmet = Part("Rook_Head_1");
    // The count catches a second copy left under the body, which the pointer comparison alone
    // would miss.
    const size_t children = body->Children().size();
    Bind({kHelmet});
    EXPECT_EQ(Part("Rook_Head_1"), helmet);
    EXPECT_EQ(body->Children().size(), children);
}

TEST_F(SkinBinderTest, HidesAndShowsThePartsAndTheBody) {
    binder->DoBindSkin();
    binder->SetVisible(false);
    EXPECT_FALSE(Part("Rook_Head_0")->ActiveSelf());
    // Legs belongs to the body and not to SkinDic, so hiding has to reach both the worn parts and
    // the body's own meshes.
    EXPECT_FALSE(body->Find("Legs")->ActiveSelf());
    binder->SetVisible(true);
    EXPECT_TRUE(Part("Rook_Bag_0")->ActiveSelf());
    EXPECT_TRUE(body->Find("Legs")->ActiveSelf());
}

TEST_F(SkinBinderTest, ABentPartListsItsBonesOncePerSubMeshWithTheRootForAMissingOne) {
    // A part of two sub-meshes whose second bone the character lacks.
    SceneObject& source = world.CreateObject("OddPart");
    SceneObject& hips = source.AddChild("Hips");
    SceneObject& stray = source.AddChild("Tail");
    SceneObject& spine = source.AddChild("Spine");
    auto mesh = std::make_shared<Mesh>();
    mesh->positions = {Vec3(0), Vec3(1, 0, 0), Vec3(0, 1, 0)};
    // Corner n hangs with full weight on bone n, so a corner's bone index tells which bone it
    // followed.
    mesh->boneIndices = {{0, 0, 0, 0}, {1, 0, 0, 0}, {2, 0, 0, 0}};
    mesh->boneWeights = {Vec4(1, 0, 0, 0), Vec4(1, 0, 0, 0), Vec4(1, 0, 0, 0)};
    mesh->bindPoses = {Mat4(1), Mat4(1), Mat4(1)};
    mesh->boneNames = {"Hips", "Tail", "Spine"};
    // Both sub-meshes use the same three corners, the second in reverse order. Corner 0 is
    // therefore the third index of the second one.
    mesh->indices = {0, 1, 2, 2, 1, 0};
    mesh->subMeshes = {{0, 3}, {3, 3}};
    auto& renderer = source.AddComponent<SkinnedMeshRenderer>();
    renderer.mesh = mesh;
    renderer.bones = {&hips, &stray, &spine};
    auto& skin = source.AddComponent<PlayerSkin>();
    skin.mesh = &renderer;
    skin.placeHolder = PlayerSkinPlaceHolder::Hat;

    binder->BuildPlayer(skin, "Odd");
    SceneObject* built = Part("Odd");
    ASSERT_TRUE(built);
    auto* bent = built->GetComponent<SkinnedMeshRenderer>();
    SceneObject* root = binder->rootBone.TryGet();
    SceneObject* ownSpine = body->Find("Hips/Spine");
    std::vector<SceneObject*> bones;
    for (const auto& bone : bent->bones) bones.push_back(bone.TryGet());
    // Hips comes out as the root bone, Tail falls back to the root because the body has none, and
    // Spine is the body's own. Those three are listed once for each of the two sub-meshes.
    EXPECT_EQ(bones, (std::vector<SceneObject*>{root, root, ownSpine, root, root, ownSpine}));
    ASSERT_EQ(bent->mesh->SubMeshCount(), 2u);
    // The 3 bind poses are repeated with the bones, 3 * 2 = 6, so both lists still match by index.
    EXPECT_EQ(bent->mesh->bindPoses.size(), 6u);
    // The second sub-mesh's corners point at the second copy of the bones.
    const SubMesh second = bent->mesh->GetSubMesh(1);
    const uint32_t corner = bent->mesh->indices.at(second.indexStart + 2);  // corner 0 of the source
    // The corner used bone 0 in the source, and the second copy of the bones starts at 3, so 0 + 3
    // = 3.
    EXPECT_EQ(bent->mesh->boneIndices.at(corner).x, 3);
}

TEST_F(SkinBinderTest, ARigidPartHangsACopyOnTheHeadBone) {
    SceneObject& source = world.CreateObject("Goggles");
    source.AddChild("Lens");
    auto& skin = source.AddComponent<PlayerSkin>();
    // Without skinned binding the whole object is copied under a bone, here the head, and no bones
    // are exchanged.
    skin.bindSkinnedMesh = false;
    skin.placeHolder = PlayerSkinPlaceHolder::Eye;
    binder->BuildPlayer(skin, "Goggles");
    SceneObject* built = Part("Goggles");
    ASSERT_TRUE(built);
    SceneObject* head = binder->headBone.TryGet();
    EXPECT_EQ(built->Parent(), head);
    EXPECT_LT(glm::length(built->Position() - head->Position()), 1e-4f);
    EXPECT_EQ(built->Layer(), PlayerSkinBinder::kPartLayer);
    ASSERT_TRUE(built->Find("Lens"));
    EXPECT_NE(built->Find("Lens")->Layer(), PlayerSkinBinder::kPartLayer) << "only the part's own object moves layer";
    EXPECT_TRUE(source.ActiveSelf()) << "the template is copied, not taken";
}

}  // namespace
}  // namespace mortwake
