#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class UiImage;
class WeaponBaseData;
class WeaponSkinData;

/// One skin of the skin view: its picture and the marks of selected, locked and worn.
class GunSkinChild : public Component {
public:
    const WeaponSkinData* skinData = nullptr;
    WeaponBaseData* gundata = nullptr;
    bool isChoice = false;
    bool isThisGun = false;  ///< The gun lists this skin.
    Ref<UiImage> skinImg;
    Ref<UiImage> choiceImg;
    Ref<SceneObject> lockObj;
    Ref<SceneObject> equipObj;

    void Init(const WeaponSkinData* data);
    void Show(WeaponBaseData* _gundata);
    void Refresh();
    void SetChoice(bool choice);
    /// The entry's button.
    void ChoiceThis();
    int SkinID() const;
};

}  // namespace mortwake
