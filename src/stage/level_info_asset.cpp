/*
 * Describes the records of a level's contents to the engine and converts navigation links both
 * ways: the constructor reads a scene link into local poses, and DoCreate rebuilds the objects
 * from them. The poses nest, the root under the given parent and both ends under the root, so the
 * root has to be made first.
 */
#include "stage/level_info_asset.h"

#include "engine/core/describe.h"
#include "engine/nav/nav_link.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE(PrefabInfo, void, FIELDS(nameInScene, prefabName, localPos, rotation, localScale, visible));
DESCRIBE(LightInfo, void, FIELDS(lightmapIndex, scaleOffset));
DESCRIBE(ChildLightInfo, LightInfo, FIELDS(childName, visible));
DESCRIBE(ScenePrefabInfo, PrefabInfo, FIELDS(isStatic, lightInfo, childLightInfo));
DESCRIBE(OffmeshlinkInfo, void, FIELDS(rootTrans, startPos, endPos, area, biDirectional));
DESCRIBE(LevelInfoAsset, void,
         FIELDS(playerSpawnPoint, prefabInfo, miniSpawns, waveSpawns, endlessSpawns, process, processPrefabs,
                effectPrefabs, offmeshlinkInfo, hidePointInfo));

namespace {

// A null object gives the default pose, so a link with an unset end is still recorded.
TransInfo LocalPose(const SceneObject* object) {
    TransInfo pose;
    if (object) {
        pose.position = object->LocalPosition();
        pose.rotation = object->LocalEulerAngles();
    }
    return pose;
}

}  // namespace

OffmeshlinkInfo::OffmeshlinkInfo(const SceneObject& link) : rootTrans(LocalPose(&link)) {
    // Without a NavLink only the root pose is captured: the area stays 0 and the link one-way.
    if (const NavLink* nav = link.GetComponent<NavLink>()) {
        startPos = LocalPose(nav->start.TryGet());
        endPos = LocalPose(nav->end.TryGet());
        area = nav->area;
        biDirectional = nav->bidirectional;
    }
}

SceneObject& OffmeshlinkInfo::DoCreate(SceneObject& parent) const {
    SceneObject& object = rootTrans.DoCreate(parent, "OffMeshLink", true);
    // Off while its nodes are made, so that the link joins the navigation with both ends in place.
    object.SetActive(false);
    // Both ends are children of the link's object, matching the local poses captured from the
    // scene.
    SceneObject& start = startPos.DoCreate(object, "Start", true);
    SceneObject& end = endPos.DoCreate(object, "End", true);
    NavLink& link = object.AddComponent<NavLink>();
    link.start = &start;
    link.end = &end;
    link.bidirectional = biDirectional;
    link.area = area;
    object.SetActive(true);
    return object;
}

}  // namespace mortwake
