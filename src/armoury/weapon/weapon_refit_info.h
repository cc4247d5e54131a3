#pragma once

#include <memory>
#include <vector>

#include "app/game_message_type.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace mortwake {

class Label;
class UIText;
class UiImage;
class WeaponRefitData;
class WeaponSingleAttributeInfo;

/// A refit's card, shown in both refit views: its icon on its quality's background, name, level, fight power, the
/// gun kinds it fits and its attribute rows at its level.
class WeaponRefitInfo : public Component, public IMessageHandler {
public:
    WeaponRefitData* curRefitData = nullptr;
    Ref<UiImage> iconBgImg;
    std::vector<std::shared_ptr<Sprite>> iconBgSprs;  ///< By quality - 1.
    Ref<UiImage> refitImg;
    Ref<UIText> nameTxt;
    Ref<UIText> lvTxt;
    std::vector<Color> iconColors;  ///< By quality - 1; empty: the image manager's quality colours.
    Ref<UIText> powerTxt;
    Ref<UIText> limitedTitleTxt;  ///< Optional: the "limited" title apart from the kinds.
    Ref<Label> limitedTxt;
    Ref<UIText> attributeTitle;
    std::vector<Ref<WeaponSingleAttributeInfo>> attributeList;

    void SetData(WeaponRefitData* data);
    void Refresh();
    void HandleMessage(GameMessageType type) override;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace mortwake
