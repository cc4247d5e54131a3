/*
 * Runs ScenePrefabs on level records written in the test and checks the scene that comes out. The
 * fixture makes a level object with four roots, hands them to the builder and gives it an empty
 * record; a test fills the record, calls LoadScenePrefabs and steps the world, since the placing
 * is spread over frames. Covered are the pace and the loading bar, records with missing templates,
 * links between objects of different kinds, the joining of still meshes, the walkable surface
 * baked around houses, and the way out when there is no record. A change to the record, the
 * template path or the surface has to come before the load.
 */
#include "stage/scene_prefabs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

#include "app/ui_manager.h"
#include "data/player/player_data_system.h"
#include "enemies/enemy_hide_points.h"
#include "enemies/spawn/endless_enemy_spawn.h"
#include "enemies/spawn/wave_enemy_spawn.h"
#include "engine/core/log.h"
#include "engine/nav/nav_link.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/slider.h"
#include "stage/loading_page.h"
#include "stage/process.h"
#include "support/temp_folder.h"

namespace mortwake {
namespace {

/// A level builder on the shipped resources, with its roots, building from fixture records; no battle root.
class LevelBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Redirected before the player data is first asked for, so a run does not depend on saves
        // left elsewhere.
        Files::SetSaveFolder(folder.Path());
        // The scale is global and may still hold what an earlier test set; at 0 the world would
        // stand still.
        Time::SetScale(1);
        PlayerDataSystem::Player();
        SceneObject& level = world.CreateObject("Level");
        builder = &level.AddComponent<ScenePrefabs>();
        builder->prefabsPath = "Prefabs/Effects";
        for (const char* root : {"Dynamic", "Process", "Effects", "Links"}) world.CreateObject(root, &level);
        builder->dynamicRoot = level.Find("Dynamic");
        builder->processRoot = level.Find("Process");
        builder->effectsRoot = level.Find("Effects");
        builder->offmeshlinkRoot = level.Find("Links");
        builder->levelInfo = std::make_shared<LevelInfoAsset>();
    }
    // The template name is looked up under prefabsPath, which SetUp points at the effects, where
    // HitWall lies. Tests that place a street switch the path first.
    static std::shared_ptr<ScenePrefabInfo> Building(std::string name, std::string prefab = "HitWall") {
        auto info = std::make_shared<ScenePrefabInfo>();
        info->nameInScene = std::move(name);
        info->prefabName = std::move(prefab);
        return info;
    }
    // Counts direct children of the dynamic root. Buildings marked isStatic go under the builder's
    // own object and are not counted.
    int Placed() const { return builder->dynamicRoot->ChildCount(); }
    float Bar() const {
        LoadingPage* page = UIManager::Instance()->GetPage<LoadingPage>();
        // -1 lies outside the bar's range, so a missing page fails the comparison instead of
        // passing as an empty bar.
        return page ? page->loadBar->Value() : -1;
    }

    // Members are destroyed in reverse order, so the world goes first, then the store, and the
    // folder they may use goes last.
    testing::TempFolder folder;
    std::unique_ptr<Preferences> store = Preferences::Open(folder.Path());
    World world;
    ScenePrefabs* builder = nullptr;
};

TEST_F(LevelBuilderTest, BuildingsArePlacedTwentyAFrameWhileTheBarClimbsFromHalfWay) {
    // 45 makes two full batches of 20 and a rest of 5, so a short last frame is covered too.
    for (int i = 0; i < 45; ++i) builder->levelInfo->prefabInfo.push_back(Building("House" + std::to_string(i)));
    builder->LoadScenePrefabs();
    // The call merely starts the work; the first batch comes with the first step.
    EXPECT_EQ(0, Placed());
    const int expected[] = {20, 40, 45};
    for (int placed : expected) {
        world.Step(0.05f);
        EXPECT_EQ(placed, Placed());
        if (placed < 45) {
            // The bar is set from the index of the last building placed: after 20 it stands at 0.5
            // + 0.5 * 19 / 45, about 0.711, and after 40 at about 0.933.
            EXPECT_NEAR(0.5f + 0.5f * (placed - 1) / 45.0f, Bar(), 1e-4f);
        }
    }
    EXPECT_NEAR(0.5f + 0.5f * 44 / 45.0f, Bar(), 1e-4f);  // just short of the end
    // Children stand in the order of the records, across the borders of the batches.
    EXPECT_EQ("House44", builder->dynamicRoot->Child(44)->Name());
    EXPECT_FALSE(UIManager::Instance()->GetPage<LoadingPage>()->IsShown());  // closed once the level stands
}

TEST_F(LevelBuilderTest, ARecordBuildsItsObjectsLinksCoverAndSpawnersWhoseLinksResolveAcrossKinds) {
    LevelInfoAsset& level = *builder->levelInfo;
    auto missingChild = std::make_shared<ChildLightInfo>();
    // A path below the house that its template does not have. It costs one logged error, while the
    // house itself is still placed.
    missingChild->childName = "Roof/Chimney";
    auto house = Building("House");
    house->isStatic = true;
    house->childLightInfo.push_back(missingChild);
    level.prefabInfo = {house, Building("Ruin", "NoSuchTemplate")};
    auto target = std::make_shared<PrefabInfo>();
    target->nameInScene = "Target";
    target->prefabName = "NoSuchTrigger";
    level.processPrefabs.push_back(target);
    auto effect = std::make_shared<PrefabInfo>();
    effect->nameInScene = "Sparks";
    effect->prefabName = "HitMetal";
    effect->localPos = Vec3(1, 2, 3);
    level.effectPrefabs.push_back(effect);
    auto link = std::make_shared<OffmeshlinkInfo>();
    link->rootTrans.position = Vec3(0, 0, 10);
    // Both ends are local to the root: the end at (0, 1, 2) under a root at z 10 comes out at (0,
    // 1, 12) in the world, as checked below.
    link->startPos.position = Vec3(0, 0, -2);
    link->endPos.position = Vec3(0, 1, 2);
    link->area = 7;
    level.offmeshlinkInfo.push_back(link);
    // Cover points are named by their index, so the second one, at z 9, becomes HidePoint1.
    for (float z : {5.0f, 9.0f}) {
        auto point = std::make_shared<HidePoint>();
        point->position = Vec3(2, 0, z);
        level.hidePointInfo.push_back(point);
    }
    auto wave = std::make_shared<WaveSpawnAsset>();
    wave->name = "Front";
    wave->linkInfo->linked = true;
    // The link holds just a name, and its target is in the list of the other kind, so it can
    // resolve only once spawners of both kinds exist.
    wave->linkInfo->linkedSpawnName = "Back";
    auto endless = std::make_shared<EndlessSpawnAsset>();
    endless->name = "Back";
    level.waveSpawns.push_back(wave);
    level.endlessSpawns.push_back(endless);

    // The error count runs on across tests, so the check uses the difference.
    const int errorsBefore = log::ErrorCount();
    builder->LoadScenePrefabs();
    // Two buildings fit into one batch of twenty, so one step completes the level.
    world.Step(0.05f);
    // The missing building and process templates and the missing child are logged and skipped.
    EXPECT_EQ(errorsBefore + 3, log::ErrorCount());
    EXPECT_EQ(builder->Owner().Find("House")->Parent(), &builder->Owner());  // a still building batches here
    EXPECT_EQ(0, builder->processRoot->ChildCount());
    EXPECT_EQ(nullptr, builder->dynamicRoot->Find("Ruin"));
    SceneObject* sparks = builder->effectsRoot->Find("Sparks");
    ASSERT_NE(nullptr, sparks);
    EXPECT_EQ(Vec3(1, 2, 3), sparks->LocalPosition());
    SceneObject* made = builder->offmeshlinkRoot->Find("OffMeshLink");
    ASSERT_NE(nullptr, made);
    NavLink* nav = made->GetComponent<NavLink>();
    ASSERT_NE(nullptr, nav);
    EXPECT_EQ(7, nav->area);
    EXPECT_EQ(Vec3(0, 1, 12), nav->end->Position());
    const OffmeshlinkInfo captured(*made);  // the authoring side reads a link back as it was written
    EXPECT_EQ(link->rootTrans.position, captured.rootTrans.position);
    EXPECT_EQ(link->endPos.position, captured.endPos.position);
    EXPECT_EQ(7, captured.area);
    EXPECT_FALSE(captured.biDirectional);
    EXPECT_EQ("HidePoint1", builder->sceneHidePoints->scenePoints[1]->trans->Name());
    EXPECT_EQ(Vec3(2, 0, 9), builder->sceneHidePoints->scenePoints[1]->trans->Position());
    auto* front = world.Find("Front")->GetComponent<WaveEnemySpawn>();
    ASSERT_NE(nullptr, front);
    // Fetched as the common base, since a wave's link may lead to either kind of spawner; here it
    // leads to an endless one.
    EXPECT_EQ(world.Find("Back")->GetComponent<EnemySpawnBase>(), front->spawnLink->linkedSpawn.TryGet());
    // SetUp made a bare object of this name, so the component was added by the load.
    EXPECT_NE(nullptr, world.Find("Process")->GetComponent<Process>());
}

TEST_F(LevelBuilderTest, OnlyStillBuildingsAreJoinedAndWhatLiesInTheRootsBelowTheBuilderKeepsItsOwnDraw) {
    builder->prefabsPath = "Prefabs/Places/Outskirts";
    auto street = Building("Street", "Street");
    street->isStatic = true;
    builder->levelInfo->prefabInfo.push_back(street);
    // A door of the scene under the process root, which a plot may open or hide later.
    SceneObject& door = world.CreateObject("Door", builder->processRoot.TryGet());
    auto& doorMesh = door.AddComponent<MeshRenderer>();
    doorMesh.mesh = Mesh::Box(Vec3(1));
    builder->LoadScenePrefabs();
    world.Step(0.05f);
    SceneObject* placed = builder->Owner().Find("Street");
    ASSERT_NE(nullptr, placed);
    std::vector<MeshRenderer*> streetMeshes = placed->GetComponentsInChildren<MeshRenderer>();
    ASSERT_FALSE(streetMeshes.empty());
    // One joined mesh is enough, as not every piece of a street has to be fit for joining.
    EXPECT_TRUE(std::ranges::any_of(streetMeshes, [](MeshRenderer* mesh) { return mesh->Batched(); }));
    EXPECT_FALSE(doorMesh.Batched());
}

TEST_F(LevelBuilderTest, APlacedStreetsBuildingsStopRaysOnTheWallLayerAndTheWalkableSurfaceGoesRoundThem) {
    constexpr int kWalls = 28;
    constexpr int kFloors = 29;
    auto& surface = builder->Owner().AddComponent<NavSurface>();
    // Without a bake on start, the baked mesh found after the load must come from the load itself,
    // once the houses stand.
    surface.bakeOnStart = false;
    surface.obstacleLayerMask = 1u << kWalls;
    builder->prefabsPath = "Prefabs/Places/Outskirts";
    auto street = Building("Street", "Street");
    street->isStatic = true;
    builder->levelInfo->prefabInfo.push_back(street);
    builder->LoadScenePrefabs();
    world.Step(0.05f);
    SceneObject* placed = builder->Owner().Find("Street");
    ASSERT_NE(nullptr, placed);
    ASSERT_TRUE(surface.Mesh().Baked());

    std::vector<BoxCollider*> houses;
    int floors = 0;
    for (BoxCollider* box : placed->GetComponentsInChildren<BoxCollider>()) {
        floors += box->Owner().Layer() == kFloors;
        // The height limit keeps kerbs, fences and other low boxes on the wall layer out, so that
        // what is left are houses.
        if (box->Owner().Layer() == kWalls && box->size.y > 3) houses.push_back(box);
    }
    EXPECT_GT(floors, 0);  // the road and its pavements
    ASSERT_GE(houses.size(), 6u);
    for (BoxCollider* house : houses) {
        SCOPED_TRACE(house->Owner().Path());
        const Vec3 centre = house->Owner().Position();
        // Centre and half size come from the object's position and the raw box size, so the house
        // boxes must sit centred on their objects and unscaled.
        const Vec3 half = house->size * 0.5f;
        // Into the house from the road at chest height, as sight and the camera look: across the road for a
        // house at its side, along it for one that closes its end.
        constexpr float kMidStreet = 30;
        // A house whose box spans x = 0 closes the street. With a half width of 4, a centre at x =
        // 0 counts as the end, and one at x = 10 as a side house.
        const bool acrossTheEnd = std::abs(centre.x) < half.x;
        const Vec3 from = acrossTheEnd ? Vec3(centre.x, 1.5f, kMidStreet) : Vec3(0, 1.5f, centre.z);
        const Vec3 to(centre.x, 1.5f, centre.z);
        RaycastHit hits[8];
        // The ray ends at the house's centre, so nothing behind it can count. All hits are taken,
        // up to 8, because another wall may stand in front.
        const int count = Physics::RaycastAll(from, to - from, hits, glm::length(to - from), 1u << kWalls);
        EXPECT_TRUE(
            std::ranges::any_of(std::span(hits, count), [&](const RaycastHit& hit) { return hit.collider == house; }));
        // The surface keeps out of its footprint, on the ground and on the roof alike.
        NavHit nearest;
        // The reach is at least the distance to a corner, since half.x + half.z is never less than
        // the diagonal. If there is no surface within it, there is nothing to check.
        if (surface.Mesh().FindNearest(Vec3(centre.x, 0, centre.z), half.x + half.z, kAllNavAreas, nearest)) {
            const Vec3 local = house->Owner().InverseTransformPoint(nearest.position);
            // Measured along the house's own axes, so a turned house is judged rightly. Being
            // outside on one axis is enough: with halves 4 and 3, (4.2, 1) passes and (3.9, 1)
            // fails.
            EXPECT_TRUE(std::abs(local.x) >= half.x || std::abs(local.z) >= half.z)
                << "a walkable point inside at " << local.x << ", " << local.y << ", " << local.z;
        }
    }
    // The road itself still leads from one end of the street to the other.
    NavPath path;
    ASSERT_TRUE(surface.Mesh().CalculatePath(Vec3(0, 0, 2), Vec3(0, 0, 55), kAllNavAreas, path));
    EXPECT_EQ(NavPathStatus::Complete, path.status);
}

TEST_F(LevelBuilderTest, WithoutItsLevelRecordTheStageGoesBackToTheMenuRatherThanWaitForEver) {
    builder->levelInfo = nullptr;
    // An ID without a level, so the builder cannot find a record by number either.
    builder->levelID = 999;
    builder->LoadScenePrefabs();
    // At most 400 steps of 0.05 s, 20 s of game time. The loop stops as soon as the menu is
    // reached, and the limit turns endless waiting into a failure.
    for (int i = 0; i < 400 && world.SceneName() != "UI_Main"; ++i) world.Step(0.05f);
    EXPECT_EQ("UI_Main", world.SceneName());
}

}  // namespace
}  // namespace mortwake
