#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Button;
class GunSkinChild;
class Label;
class UIText;
class UiImage;
class WeaponBaseData;
struct Sprite;

/// The skin view of the upgrade tab: the gun's skins with the plain look first; a tap previews a skin on the
/// showroom's model, wears it at once when unlocked, and a locked one can be bought.
class GunSkinPanel : public Component {
public:
    Ref<GunSkinChild> skinChildPre;  ///< The entry template, kept inactive.
    Ref<SceneObject> skinTran;
    std::vector<Ref<GunSkinChild>> skinList;  ///< Re-used between guns; only ever added to.
    Ref<GunSkinChild> defalutSkinChild;
    Ref<GunSkinChild> curSkinChild;
    WeaponBaseData* curGunData = nullptr;
    Ref<Button> buyBtn;
    Ref<UiImage> priceTypeImg;
    Ref<Label> priceNumTxt;
    Ref<UIText> nameTxt, propertyTxt;
    Ref<Label> valueTxt;
    std::shared_ptr<Sprite> defaultImg;

    void Show(WeaponBaseData* _weapon);
    void ChoiceSkin(GunSkinChild* child);
    void Equip();
    void Refresh();
    void BuyClick();
    void BuySuccess();
    void BuyFailed();
    /// Back to the worn skin on the model, then hidden.
    void Close();

private:
    GunSkinChild* MakeEntry();
    void OnPaid(bool paid);
};

}  // namespace mortwake
