#pragma once

#include "app/game_page.h"
#include "data/items/consume_data.h"
#include "engine/core/action.h"
#include "engine/core/ref.h"

namespace mortwake {

class Button;
class Label;
class SceneObject;
class StoreData;
class UIText;
class UiImage;

/// The shortage pop-up: how much of a currency is missing, the store pack that covers it and, for coins, diamonds
/// and DNA, a fixed amount for a video, offered once on the first close. Several may be open, each with its own
/// callbacks.
class LackOfMoneyPop : public GamePage {
public:
    static constexpr int kLackAds = -5;         ///< The advert position of the video alternative.
    static constexpr float kAdsPanelIn = 0.3f;  ///< Seconds the video panel takes to grow in.

    StoreData* storeData = nullptr;  ///< The covering pack, a row of the store table; none when nothing covers it.
    Ref<Label> buyText, cancelText, tip;
    Ref<Button> buybtn;
    int lacknum = 0;
    ConsumeType lacktype = ConsumeType::Coin;
    Ref<UIText> title;
    Ref<Button> adsBtn;
    Ref<Label> adsBtnTxt;
    Ref<UiImage> adsRewardImg;
    Ref<Label> adsRewardTxt;
    ConsumeType adsType = ConsumeType::Coin;
    int adsNum = 0;
    Action<> refreshBack;
    Action<bool> buyBack;  ///< True after a gain, false after a failed purchase.
    Ref<SceneObject> adsContentTran, content;

    /// What a video grants of `type`; 0 when no video is offered for it.
    static int AdsAmount(ConsumeType type);

    void Init() override;
    void SetBuyType(ConsumeType type, int _targetNum, Action<bool> _callback, Action<> refresh);
    void Show() override;
    void OnBack() override;
    /// The first close of a shortage with a video left brings the video panel in; the next one closes.
    void Close() override;

    void BuyClick();
    void ADSClick();
    void SetADSReward(ConsumeType type);

private:
    void BuySuccess();
    void BuyFailed();
    void OnVideo(bool watched);
    void ADSSuccess();
    static bool VideoLeft();
    void SetLabel(const Ref<Label>& label, std::string text) const;

    bool closing_ = false;  ///< Paying or watching: the page waits for the answer.
};

}  // namespace mortwake
