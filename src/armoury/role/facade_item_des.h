#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class FacadeItem;
class UIText;
class UiImage;

/// The description above the selected outfit: its icon, name, slot and bonuses.
class FacadeItemDes : public Component {
public:
    Ref<UiImage> icon;
    Ref<UIText> facadeName, posTxt, propretyTxt, spTxt, facadeTxt;
    Ref<FacadeItem> curItem;

    void Init(FacadeItem* item);
    void Show();
    void Refresh();
    void Hide();

protected:
    void OnWake() override;
};

}  // namespace mortwake
