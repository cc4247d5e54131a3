/*
 * Looks up a chapter's anchors by stage number, with one bounds check shared by both lists.
 */
#include "menu/map/ui_map_chapter.h"

#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE(UIMapChapter, Component,
         FIELDS(chapterID, normalList, watchList, randomTran, infinitiSniperTran, rewardTran, unimitedHuntingTran,
                bossChallengeTran));

namespace {

// Number 1 maps to index 0; 0, negatives and numbers past the end give nullptr, so callers must
// test the result.
SceneObject* Entry(const std::vector<Ref<SceneObject>>& list, int stageID) {
    if (stageID < 1 || stageID > static_cast<int>(list.size())) return nullptr;
    return list.at(static_cast<size_t>(stageID - 1)).TryGet();
}

}  // namespace

SceneObject* UIMapChapter::ReturnNormal(int stageID) const {
    return Entry(normalList, stageID);
}

SceneObject* UIMapChapter::ReturnWatch(int stageID) const {
    return Entry(watchList, stageID);
}

}  // namespace mortwake
