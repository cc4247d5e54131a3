#pragma once

#include <array>
#include <vector>

#include "app/game_page.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace mortwake {

class Button;
class CommonItem;
class SettleTargetChild;
class StageData;
class StageInfoRewardChild;
class UIText;
class Label;

/// The last page of a battle: shows what the settlement paid, pays its own extras (the held props' coins, the
/// boss challenge's rewards, a doubled reward after an advert, the one-off gift gun) and takes the player back to
/// the menu.
class SettlePage : public GamePage {
public:
    static constexpr int kDoubleAdvert = -2;
    static constexpr int kBossAdvert = -23;
    static constexpr int kInterstitial = 6;
    static constexpr int kGiftStage = 10;
    static constexpr int kGiftGun = 12002;
    static constexpr const char* kGiftKey = "Chapter1SongGun";
    static constexpr int kCoinsPerPropPerChapter = 20;

    Ref<SceneObject> targetListTran;
    std::vector<Ref<SettleTargetChild>> targetList;
    std::vector<Ref<StageInfoRewardChild>> rewardItemList;  ///< Coins, diamonds, DNA, and a cell always hidden.
    Ref<SceneObject> dropListTran;
    Ref<CommonItem> dropItemPre;
    std::vector<Ref<CommonItem>> dropItems;
    Ref<UIText> titleTxt;
    Ref<Button> adsBtn;
    Ref<UIText> adsBtnTxt;
    Ref<Button> ContinueBtn;
    Ref<UIText> continueBtnTxt;
    Ref<Button> closeBtn;
    Ref<Label> wavesTxt;
    Ref<SceneObject> propTarget;
    Ref<Button> bossVideoBtn;
    bool isShowPraise = false;
    int addCoinNum = 0;  ///< Coins the held props are worth in this settlement.

    void Init() override;
    void Show() override;
    void OnBack() override;
    void ConfirmClick();
    void ADSClick();
    void BossVideoClick();

    bool IsDoubled() const { return isDouble_; }
    bool IsWaiting() const { return waiting_; }
    /// Index in dropItems of the first held-prop cell, or -1 without props.
    int FirstPropCell() const { return firstPropCell_; }
    int PropCellCount() const { return propCellCount_; }

private:
    void ShowPraiseOrAdvert(const StageData* stage, bool won);
    void InitTargets(const StageData* stage);
    void InitDropsAndBoss(const StageData* stage, bool won);
    /// Pays a won boss challenge its day's rewards and moves the challenge on, won or lost.
    void SettleBossChallenge(bool won);
    void RewardListInit(bool isDouble);
    void InitPropsAndGift(const StageData* stage, bool won);
    CommonItem* AddCell();
    void ShowButtons(bool advert, bool close, bool confirm);
    Routine ShowTargets();
    Routine ShowPropEffect(float wait);
    void OnDoubleAdvert(bool watched);
    void OnBossAdvert(bool watched);

    std::array<int, 3> reward_{};  ///< Coins, DNA, diamonds, as shown.
    bool isDouble_ = false;
    bool waiting_ = false;
    bool propsConverted_ = false;
    int firstPropCell_ = -1;
    int propCellCount_ = 0;
};

}  // namespace mortwake
