#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class SceneObject;

/// One chapter of the 3D chapter map: where each stage button and side-mode entrance stands, and where the map
/// camera looks for each stage.
class UIMapChapter : public Component {
public:
    int chapterID = 0;
    std::vector<Ref<SceneObject>> normalList;  ///< The button anchor of stage number n at n - 1.
    std::vector<Ref<SceneObject>> watchList;   ///< The camera target of stage number n at n - 1; may be short.
    Ref<SceneObject> randomTran;               ///< The daily challenge entrance.
    Ref<SceneObject> infinitiSniperTran;       ///< The sniper activity entrance.
    Ref<SceneObject> rewardTran;               ///< The daily reward stage entrance.
    Ref<SceneObject> unimitedHuntingTran;      ///< The unlimited hunting entrance.
    Ref<SceneObject> bossChallengeTran;        ///< The boss challenge entrance.

    /// Stage numbers start at 1; none for a number outside the list.
    SceneObject* ReturnNormal(int stageID) const;
    SceneObject* ReturnWatch(int stageID) const;
    SceneObject* ReturnEntrance() const { return randomTran.TryGet(); }
    SceneObject* ReturnInfiteSniper() const { return infinitiSniperTran.TryGet(); }
    SceneObject* ReturnReward() const { return rewardTran.TryGet(); }
    SceneObject* ReturnUnlimited() const { return unimitedHuntingTran.TryGet(); }
    SceneObject* ReturnBossChallenge() const { return bossChallengeTran.TryGet(); }
};

}  // namespace mortwake
