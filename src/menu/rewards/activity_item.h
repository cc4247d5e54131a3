#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Label;
class SceneObject;
class UiImage;

/// One stage of the periodic activity: the kills it needs, the progress towards them and its rewards. It draws
/// itself once, before its first frame, from the values its maker set.
class ActivityItem : public Component {
public:
    int jieDuan = 0;  ///< The stage's number, from 1.
    std::vector<int> rewardType;
    int jieDuanCount = 0;  ///< Kills needed.
    std::vector<int> rewardCount;
    int nowkilledCount = 0;
    Ref<UiImage> jinDu;  ///< Filled by the progress.
    /// One reward slot each: a picture as its first child and a count as its second.
    std::vector<Ref<UiImage>> rewordItems;
    Ref<Label> needText;   ///< Kills still missing.
    Ref<SceneObject> end;  ///< The reached mark.
    Ref<Label> jieDuanCountText;

    void Init();

protected:
    void OnStart() override { Init(); }
};

}  // namespace mortwake
