#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Button;
class CommonItem;
class Label;
class PVPInfoGun;
class SceneObject;
class UiImage;
class UIText;

/// The scored mode's own panel: the reward list, the player's two guns, rank and score, and the tickets with
/// their exchange for diamonds. No match can be started from it.
class PVPInfo : public Component {
public:
    static constexpr int kArrowCells = 4;  ///< The reward list scrolls, and shows its arrow, from this many cells.

    std::vector<Ref<CommonItem>> pvpRewards;
    Ref<CommonItem> pvpRewardPre;
    Ref<SceneObject> pvplistTran;
    Ref<PVPInfoGun> firstGun, scondGun;
    Ref<Button> startBtn, addTicketBtn, PVPStartBtn;
    Ref<UIText> startBtnTxt, myRankTxt, myscoreTxt, PVPStartBtnTxt;
    Ref<Label> rankingTxt, scoreTxt, pvpTicketTxt;
    Ref<SceneObject> leftArrow, rightArrow;
    Ref<UiImage> ticketImg;

    void Init();
    void Show();
    void Refresh();
    /// The reward list's scroll position, 0..1 along each axis.
    void LRArrowShow(Vec2 values);
    void ExchangeClick();
    void OpenPage();
    void StartPVP() {}
    void AddClick() {}
    void Close() {}

protected:
    void OnWake() override;
};

}  // namespace mortwake
