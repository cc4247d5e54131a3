#pragma once

#include <memory>
#include <vector>

#include "app/ui_update_manager.h"
#include "data/weapon/weapon_single_attribute.h"
#include "engine/core/ref.h"
#include "engine/ui/sprite.h"

namespace mortwake {

class Label;
class UIText;
class UiImage;
class WeaponBaseData;
class WeaponPartData;

/// One attribute row of a gun: icon, name, value and two bars (now, and at the next star) that fill on each redraw.
class GunInfoChild : public UIUpdateBase {
public:
    /// Set by the owner before the row first wakes.
    WeaponPropertyType propertyType = WeaponPropertyType::None;
    Ref<UiImage> icon;
    std::vector<std::shared_ptr<Sprite>> iconSpArr;  ///< By propertyType - 1.
    Ref<UiImage> valueBar, nextValueBar;
    Ref<UIText> Name;
    WeaponBaseData* gunData = nullptr;
    WeaponPartData* partData = nullptr;
    Ref<Label> valueTxt;
    Ref<SceneObject> choiceObject;
    bool isShowNext = false;  ///< The row previews its part's next level.
    float fillTime = 0.4f;    ///< Seconds.

    void SetData(WeaponBaseData* data);
    void Refresh();
    void SetNextShow(bool show) { isShowNext = show; }
    /// Whether the gun has a part that raises this row's attribute.
    bool CheckHasRopertyType() const;
    void OnUpdate() override;
    /// The value text for the row's state; public for the panels that embed rows.
    std::string ValueText() const;
    /// Copies `prefab` under `parent` once per attribute from Damage to Zoom, each copy set to its attribute and
    /// shown; the rows in that order.
    static std::vector<GunInfoChild*> CopyPerAttribute(const GunInfoChild& prefab, SceneObject& parent);

protected:
    void OnWake() override;

private:
    float time_ = 0;
    float curfillValue_ = 0;
    float curNextFillValue_ = 0;
    bool isShowBar_ = false;
};

}  // namespace mortwake
