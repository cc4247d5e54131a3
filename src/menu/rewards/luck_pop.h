#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/game_page.h"
#include "engine/core/curve.h"
#include "engine/core/ref.h"

namespace mortwake {

class Button;
class Label;
class LuckPopItem;
class Random;
class SceneObject;
class UiImage;
class UIText;
struct Sprite;

/// The lucky wheel of the first three days: one paid spin a day, the slot drawn by the day's weights when the
/// spin starts, the wheel turned for a fixed time onto it, and the slot's diamonds paid when it stops. The drawn
/// prize is saved with the spend, so a spin cut short by quitting is paid at the next start.
class LuckPop : public GamePage {
public:
    /// The tag the spending log files a paid spin under.
    static constexpr int kSpendTag = 601;
    /// The save-layer key of a drawn prize not yet paid.
    static constexpr const char* kUnpaidPrizeKey = "LOTTERY_UNPAID_PRIZE";
    /// Prizes from this many diamonds up take the next larger picture.
    static constexpr int kPrizeStep = 2000;

    Ref<UiImage> diskImg;
    std::vector<int> oneDayDiamond, twoDayDiamond, threeDayDiamond;
    std::vector<int> diamondNumList;
    std::vector<int> oneDayRandom, twoDayRandom, threeDayRandom;
    std::vector<int> randomList;
    std::vector<Ref<LuckPopItem>> luckPopItems;       ///< In slot order, clockwise from the pointer.
    std::vector<int> consumeDiamondList;              ///< The price of days 1, 2, 3.
    std::vector<std::shared_ptr<Sprite>> luckPopSpr;  ///< Prize pictures, small to large.
    int consumDiamond = 0;
    Curve rotateCurve;  ///< Share of the final angle reached at a share of the spin time.
    float rotateTime = 4;
    float _time = 0;
    int allWidth = 0;
    bool isRotate = false;
    float curRotateAngle = 0;
    int awardListNum = 0;
    Ref<Button> lotteryBtn;
    Ref<UIText> coolTimeTip;
    Ref<Label> timeTxt;
    Ref<Label> consumTxt;
    Ref<UiImage> consumImg;

    /// The slot a roll in [0, sum of weights) lands on, or nothing when every weight is 0.
    static std::optional<int> DrawSlot(const std::vector<int>& weights, int roll);
    /// The wheel's final turn, in degrees, that stops slot `slot` of `count` under the pointer after `rounds`
    /// whole turns.
    static float FinalAngle(int slot, int count, int rounds);
    /// The picture index of a prize: 0 below one step, 1 below two, 2 from there.
    static int PrizePicture(int prize);
    /// Pays a drawn prize that was saved and not yet paid; false when there is none.
    static bool PayUnpaidPrize();
    /// Where the draws come from; the shared source unless a test sets one.
    static inline Random* random = nullptr;

    void Init() override;
    void Show() override;
    void Refresh() override;
    void OnUpdate() override;
    void TimeRefresh() override;
    void OnBack() override;
    void Close() override;
    void Click();
    void StartRotate();
    void EndRotate();

private:
    void OnPaid(bool paid);
    void SetDiskAngle(float degrees);
};

}  // namespace mortwake
