#pragma once

#include <vector>

#include "app/game_page.h"
#include "engine/core/ref.h"

namespace mortwake {

class Button;
class DailyAwardChild;
class DailyAwardData;
class SceneObject;
class UiImage;
class UIText;

/// The sign-in pop-up: the seven cells of the week, today's highlighted, and the plain or advert-doubled claim.
class DailyAwardPop : public GamePage {
public:
    /// The coins a doubled award of an item that does not stack gives instead of a second copy.
    static constexpr int kDoubleCoins = 1000;

    std::vector<Ref<DailyAwardChild>> awards;  ///< Days 1 to 7.
    Ref<DailyAwardChild> awardPre;             ///< A cell of days 1 to 6.
    Ref<SceneObject> awardListTran;
    Ref<DailyAwardChild> lastDay;
    Ref<UiImage> lastDayImg;
    Ref<Button> doubleGetBtn;
    Ref<UIText> doubuleGetBtnTxt, adsBtnTxt;
    Ref<Button> grayBtn;
    Ref<UIText> grayBtnTxt;
    Ref<Button> getBtn;
    Ref<UIText> getTxt;
    Ref<UIText> titleTip, titleTxt;
    Ref<UIText> tip;  ///< The description of a notable award of the first week.
    Ref<UIText> dec;
    Ref<SceneObject> dailyEffect;
    Ref<SceneObject> lastDayEffect;

    void Init() override;
    void Show() override;
    void Refresh() override;
    void OnBack() override;
    void Close() override;
    void GetClick();
    void GetDobleClick();

private:
    /// The first cell whose award can be claimed now.
    DailyAwardData* Claimable() const;
    void ShowWeekTip();
    void OnDoubleAdvert(bool watched);
};

}  // namespace mortwake
