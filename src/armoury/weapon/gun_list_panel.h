#pragma once

#include <memory>
#include <vector>

#include "armoury/weapon/weapon_list_panel.h"

namespace mortwake {

class Label;
class Slider;
class UiImage;

/// The older gun page's list: the live list's entries, filters and scrolling, with the older rules (no exception
/// for owned guns, no video term in the order), the making progress of a locked gun, and buttons that drive the
/// live weapon page.
class GunListPanel : public WeaponListPanel {
public:
    std::vector<std::shared_ptr<WeaponBaseData>> weaponDatas;
    Ref<UiImage> gunDebrisImg;
    Ref<Slider> gunMadeBar;
    Ref<Label> gunMadeProcessTxt;
    Ref<Button> skinBtn, modifyBtn;
    Ref<UIText> modifyBtnTxt;

    void Init() override;
    /// Takes the weapon table's rows.
    void DataInit();
    void Refresh() override;
    /// The older order: chapter and quality weights and the fight power summed in 32 bits, then widened.
    static std::int64_t ComputeWeight(const WeaponBaseData& gun);
    /// The older rule: listed from the chapter before its first, below chapter 8, owned or not.
    static bool CheckTLevelShow(int _tlevel, const WeaponBaseData& _gun);

protected:
    bool IsListed(int passChapter, const WeaponBaseData& gun, WeaponType type) const override;
    std::int64_t SortWeight(const WeaponBaseData& gun) const override { return ComputeWeight(gun); }
    void Chosen(GunListChild& child) override;
    void ShownRedraw() override {}
};

}  // namespace mortwake
