#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class CommonItem;
class SceneObject;
class Sprite;
class UiImage;

/// One rung on the sniper ladder's pop-up: its point, lines and card lit up to the current rung, the marker of the
/// current rung, and a reward cell that shows the rung's possible items in turn. A tap claims a passed rung's reward.
class SniperActivityChild : public Component {
public:
    static constexpr float kFadeOutSeconds = 0.4f;
    static constexpr float kFadeInSeconds = 0.6f;

    Ref<UiImage> pointImg;
    std::vector<Ref<UiImage>> lineImg;
    Ref<UiImage> cardImg;
    Ref<SceneObject> curIndexImg;  ///< The marker of the current rung.
    Ref<CommonItem> rewardItem;
    float allTime = 1.8f;  ///< Seconds an item stays before the next one fades in.

    int index = 0;
    bool isCanGet = false;
    std::vector<int> rewardIDArr, rewardCountArr;

    /// Sprites by state: 0 for a rung ahead of the current one, 1 for the current rung and those before it.
    void Init(int _index, std::vector<std::shared_ptr<Sprite>> points, std::vector<std::shared_ptr<Sprite>> lines,
              std::vector<std::shared_ptr<Sprite>> cards);
    void Refresh();
    void ResetAnim();
    void SetCommitem();
    /// The cell's button: claims the rung's reward while it is claimable.
    void GetReward();

protected:
    void OnFrame() override;

private:
    void OnIconFaded();
    void OnCountFaded();

    std::vector<std::shared_ptr<Sprite>> points_, lines_, cards_;
    float time_ = 1;
    bool isAnim_ = false;
};

}  // namespace mortwake
