#pragma once

#include <memory>
#include <vector>

#include "app/game_page.h"
#include "engine/core/ref.h"

namespace mortwake {

class Button;
class EarnMoneyEffect;
class Label;
class UIText;
struct Sprite;
enum class ConsumeType;

/// The strip above the menu's full-screen pages: currencies and energy, the back button, settings and mail. Each
/// full-screen page shows or hides it; it never joins the stack or the queue.
class TopBar : public GamePage {
public:
    static constexpr int kShareDiamonds = 100;  ///< The one-time reward for sharing.
    static constexpr int kAdvertDiamonds = 20;  ///< The reward for watching the bar's advert.
    static constexpr int kDiamondId = 11004;    ///< The item the two rewards show in the award pop-up.
    /// Icons that fly for a gain of up to the first count, up to the second, and beyond.
    static constexpr int kFewIconsUpTo = 100, kSomeIconsUpTo = 500;
    static constexpr int kFewIcons = 3, kSomeIcons = 6, kManyIcons = 20;

    Ref<Label> DiamondNum, CoinNum, EnergyNum;
    Ref<Button> FaceBookBtn, ADSBtn, OptionBtn, BackBtn;
    Ref<UIText> backBtnTxt;
    Ref<SceneObject> diamondPos, coinPos;               ///< Where currency icons fly to.
    Ref<SceneObject> mailTip;                           ///< The new-mail marker.
    std::vector<Ref<EarnMoneyEffect>> moneyEffectList;  ///< The bar's own fly effects, made as needed.
    Ref<EarnMoneyEffect> moneyPre;                      ///< The template of the bar's own fly effect.
    Ref<SceneObject> moneyTran;                         ///< The parent of the bar's own fly effects.

    void Show() override;
    void Hide() override;
    void Close() override { Hide(); }
    void Refresh() override;
    void OnUpdate() override;
    void OnBack() override;
    /// The back button, labelled EXIT on the main page and BACK elsewhere.
    void ShowBack(bool isShow);
    void CheckHaveNewMail();
    /// Icons of a gained currency (coins or diamonds) flying into its counter: more for more.
    void ShowMoneyEffect(ConsumeType type, int count);
    static int FlyingIcons(int count);
    /// One icon from the bar's own effects flying to `target`: an idle one again, or a new copy of `moneyPre`.
    void SetEffect(SceneObject* target, std::shared_ptr<Sprite> sprite);

    void OptionClick();
    void MailClick();
    void EnergyClick();
    void BackBtnClick() { OnBack(); }
    void DiamondClick() { OpenStore(); }
    void CoinClick() { OpenStore(); }
    /// Shares through the publisher; success pays the share reward once.
    void FBBtnClick();
    void GetFBDiamond();
    /// Plays the bar's rewarded advert; a watched one pays its diamonds.
    void ADSClick();
    void ADSSuccess();

protected:
    void OnWake() override;

private:
    void OpenStore();
};

}  // namespace mortwake
