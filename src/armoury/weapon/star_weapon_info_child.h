#pragma once

#include <memory>
#include <vector>

#include "data/weapon/weapon_single_attribute.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace mortwake {

class Label;
class UIText;
class UiImage;
class WeaponBaseData;

/// One attribute row of a star-up column: the value now (or with one more star) against its best.
class StarWeaponInfoChild : public Component {
public:
    /// Set by the column before the row first wakes.
    WeaponPropertyType propertyType = WeaponPropertyType::None;
    Ref<UiImage> icon;
    std::vector<std::shared_ptr<Sprite>> iconSpArr;  ///< By propertyType - 1.
    Ref<UIText> nameTxt;
    Ref<Label> valueTxt;
    Ref<UiImage> valueBar;
    WeaponBaseData* gunData = nullptr;
    int state = 0;
    bool isNextStar = false;

    void SetData(WeaponBaseData* data, int _state);
    /// Whether a part of the gun raises this row's attribute.
    bool CheckHasRopertyType() const;
    void Refresh();

protected:
    void OnWake() override;
};

}  // namespace mortwake
