#pragma once

#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Button;
class Label;
class UIText;
class UiImage;
class WeaponBaseData;
enum class GoToPageType;

/// One row of the acquisition-path pop-up: a place with its go button, or a video that gives one debris of a gun.
class AchievePathChild : public Component {
public:
    static constexpr int kDebrisAdvert = -26;
    /// Videos a day for a gun's break-through debris.
    static constexpr int kDailyBreakVideos = 3;

    GoToPageType curType{};
    Ref<SceneObject> normalObj;
    Ref<UIText> pathTxt;
    Ref<Button> pathBtn;
    Ref<UIText> pathBtnTxt;
    Ref<SceneObject> videoObj;
    Ref<UiImage> debrisIcon;
    Ref<Label> videoNum;
    Ref<UiImage> redTip;
    Action<GoToPageType> clickBack;
    WeaponBaseData* curWeapon = nullptr;

    void Init(GoToPageType _type, Action<GoToPageType> _cb, WeaponBaseData* weapon);
    /// The go button.
    void Click();
    /// The video button.
    void ClickVideo();
    bool IsVideoRow() const;

protected:
    void OnWake() override;

private:
    void OnVideo(bool watched);
    /// The debris this row gives, 0 without a gun.
    int DebrisID() const;
};

}  // namespace mortwake
