#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace mortwake {

class Label;
class Slider;
class UIText;
class UiImage;
class WeaponBaseData;

/// One cell of the crafting grid: a gun that can be made from debris, with its debris against the count needed, or
/// the time left while it is being made. Ends a making that runs out while it is shown; a tap opens the crafting
/// pop-up.
class GunMadeChild : public Component {
public:
    static constexpr const char* NewTip_Key = "GunMadeChild_NewTip_Key";

    WeaponBaseData* gunData = nullptr;
    Ref<UiImage> gunIcon;
    Ref<UIText> gunNameTxt;
    Ref<UIText> gunTypeTxt;
    Ref<UiImage> bgImg;
    std::vector<std::shared_ptr<Sprite>> bgImgSprs;  ///< By quality - 1.
    Ref<UiImage> buttomBgImg;
    std::vector<std::shared_ptr<Sprite>> buttomBgSprArr;  ///< By quality - 1.
    Ref<UiImage> Guntype;
    std::vector<std::shared_ptr<Sprite>> listType;  ///< By WeaponType value.
    Ref<UiImage> isNewImg;
    Ref<SceneObject> producingObj;
    Ref<UIText> producingTxt;
    Ref<Label> produceTimeTxt;
    Ref<UiImage> blueImg;  ///< Its parent is the debris block.
    Ref<Label> blueImgNum;
    Ref<Slider> blueSlider;
    Ref<UIText> canMakeTxt;  ///< Its parent is the badge.

    void Init(WeaponBaseData* weapon);
    void Show();
    void Hide();
    void Refresh();
    void TimeRefresh();
    /// Whether the player holds more of its debris than when the cell was last opened.
    bool CheckIsNew() const;
    /// The cell's button.
    void ChoiceGun();
    /// The preference that keeps the debris count of the last opening.
    static std::string NewTipKey(int itemID);

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawDebris();
};

}  // namespace mortwake
