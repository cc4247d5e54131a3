#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace mortwake {

class UIText;
class UiImage;
class WeaponBaseData;

/// The label card of the close-up of a newly obtained gun: its name, kind and kind icon.
class GunTipPop : public Component {
public:
    Ref<UIText> gunNameTxt, gunTypeTxt;
    Ref<UiImage> gunTypeImg;
    std::vector<std::shared_ptr<Sprite>> gunTypeSprs;  ///< By WeaponType value.

    void Init(const WeaponBaseData* gundata);

protected:
    /// The weapon page's panels and tabs step aside while the close-up shows, and come back after it.
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Ref<SceneObject>> hidden_;
};

}  // namespace mortwake
