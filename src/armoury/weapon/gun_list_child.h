#pragma once

#include <memory>
#include <vector>

#include "armoury/weapon/gun_entry_base.h"

namespace mortwake {

class Button;

/// One gun of the weapon list: its picture, name, tier, stars, fight power and the marks of its state (locked,
/// being made, new, in a slot). Counts its timer down once a second while shown and ends a making that runs out.
class GunListChild : public GunEntryBase {
public:
    Ref<UiImage> buttomBgImg;
    std::vector<std::shared_ptr<Sprite>> buttomBgSprArr;  ///< By quality - 1.
    Ref<UiImage> isEquipImg;
    Ref<SceneObject> chapterLockTip;
    Ref<UIText> LockTxt;
    Ref<Label> fightNum;
    Ref<Button> ChoiceBtn;
    Ref<SceneObject> producingObj;
    Ref<UIText> producingTxt;
    Ref<SceneObject> lockObj;
    Ref<UiImage> unlockTypeImg;
    std::vector<std::shared_ptr<Sprite>> unlockTypeSpr;  ///< [0] enough debris to make, [1] for sale.
    Ref<UiImage> skinIcon;
    Ref<Label> produceTimeTxt;
    Ref<UiImage> redTip;
    std::vector<std::shared_ptr<Sprite>> typeList;  ///< By WeaponType value.
    Ref<UiImage> GunType;

    void Init(WeaponBaseData* data);
    void Show();
    void OnSelect(bool _isSelect);
    void Refresh();
    void TimeRefresh();
    /// The entry's button.
    void ChoiceGun();
    bool CheckNewTipShow() const;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawLock();
};

}  // namespace mortwake
