#pragma once

#include <memory>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace mortwake {

class Label;
class UIText;
class UiImage;
class WeaponBaseData;

/// The older list entry: a gun's picture, name, tier and stars; a tap hands the entry to whoever set the callback.
class WeaponListChild : public Component {
public:
    bool isSelect = false;
    WeaponBaseData* gunData = nullptr;
    Ref<Label> tLVTxt;
    Ref<UiImage> gunIcon;
    Ref<UIText> gunNameTxt;
    Ref<SceneObject> choice;
    std::vector<Ref<UiImage>> starImgs;
    std::vector<std::shared_ptr<Sprite>> starSprArr;  ///< [0] a star to be had now, [1] an earned star.
    Ref<UiImage> bgImg;
    std::vector<std::shared_ptr<Sprite>> BgSprArr;  ///< By quality - 1.
    Ref<UiImage> isNewImg;
    Action<WeaponListChild*> choiceBack;

    void Init(WeaponBaseData* data);
    void SetCallback(Action<WeaponListChild*> callback) { choiceBack = std::move(callback); }
    void ChoiceGun();
    void Show();
    void Hide();
    void OnSelect(bool _isSelect);
    void Refresh();
};

}  // namespace mortwake
