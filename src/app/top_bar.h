#pragma once

#include "app/game_page.h"
#include "engine/core/ref.h"

namespace mortwake {

class Button;
class Label;
class UIText;

/// The strip above the menu's full-screen pages: currencies and energy, the back button, settings and mail. Each
/// full-screen page shows or hides it; it never joins the stack or the queue.
class TopBar : public GamePage {
public:
    static constexpr int kShareDiamonds = 100;  ///< The one-time reward for sharing.

    Ref<Label> DiamondNum, CoinNum, EnergyNum;
    Ref<Button> FaceBookBtn, ADSBtn, OptionBtn, BackBtn;
    Ref<UIText> backBtnTxt;
    Ref<SceneObject> diamondPos, coinPos;  ///< Where currency icons fly to.
    Ref<SceneObject> mailTip;              ///< The new-mail marker.

    void Show() override;
    void Hide() override;
    void Close() override { Hide(); }
    void Refresh() override;
    void OnUpdate() override;
    void OnBack() override;
    /// The back button, labelled EXIT on the main page and BACK elsewhere.
    void ShowBack(bool isShow);
    void CheckHaveNewMail();

    void OptionClick();
    void MailClick();
    void EnergyClick();
    void BackBtnClick() { OnBack(); }
    void DiamondClick() { OpenStore(); }
    void CoinClick() { OpenStore(); }
    /// Shares through the publisher; success pays the share reward once.
    void FBBtnClick();
    void GetFBDiamond();

protected:
    void OnWake() override;

private:
    void OpenStore();
};

}  // namespace mortwake
