#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/battle_kinds.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Button;
class GunInfo;
class GunListChild;
class GunSiftPanel;
class GunSiftTag;
class GunSiftTxtTag;
class LayoutGroup;
class UIText;
class WeaponBaseData;

/// The upgrade tab's list: one entry per gun, sorted by weight and filtered by kind, with the selected gun's info
/// panel beside it and the buttons to the parts, skin and refit views.
class WeaponListPanel : public Component {
public:
    static constexpr const char* teachChildName = "Gun_MadMax";
    /// A locked gun whose first chapter is this or later is never listed.
    static constexpr int kHiddenChapter = 8;

    std::vector<Ref<GunListChild>> gunList;  ///< In display order.
    Ref<GunListChild> curGunChild;
    Ref<GunListChild> gunListChildPre;  ///< The entry template, kept inactive.
    Ref<GunListChild> gunTeachChild;    ///< The tutorial's entry, used for teachChildName.
    Ref<SceneObject> gunListParTran;
    std::vector<Ref<GunSiftTag>> siftBtnList;
    std::vector<Ref<GunSiftTxtTag>> siftBtnTxtList;
    Ref<GunInfo> gunInfo;
    Ref<UIText> skinBtnTxt;
    Ref<GunSiftPanel> siftPanel;
    Ref<Button> siftGunBtn;
    Ref<UIText> siftGunBtnTxt;
    Ref<LayoutGroup> listLayout;
    WeaponType curWeaponType = WeaponType::None;

    virtual void Init();
    /// Filter back to every kind, sorted, then shown with the current gun selected.
    void InitShow();
    void Show();
    void Close();
    virtual void Refresh();
    void ChoiceGun(GunListChild* child);
    /// Selects the entry of that gun item id; nothing when no entry has it.
    void ChoiceGun(int id);
    /// Shows only guns of that kind (None: every kind) and keeps a shown selection, else selects the first shown.
    void SiftGun(WeaponType type);
    /// Whether any entry, shown or not, wants the tab's red dot.
    bool CheckHasRedTip() const;
    static std::int64_t ComputeWeight(const WeaponBaseData& gun);
    /// Whether a gun is listed once chapter `_tlevel` is passed.
    static bool CheckTLevelShow(int _tlevel, const WeaponBaseData& _gun);
    /// Scrolls so that the shown entry before index `_list` leads when more than three shown entries come first.
    void ResetListTranPos(int _list);

    // Buttons.
    void GotoUpgradeInfo();
    void GotoSkinInfo();
    void GoToModify();
    void SiftBtnClick();

protected:
    /// Whether the filter shows that gun once chapter `passChapter` is passed.
    virtual bool IsListed(int passChapter, const WeaponBaseData& gun, WeaponType type) const;
    virtual std::int64_t SortWeight(const WeaponBaseData& gun) const { return ComputeWeight(gun); }
    /// After a selection reached the showroom, the entries and the upgrade page: the info panel and a redraw.
    virtual void Chosen(GunListChild& child);
    /// The redraw at the end of Show.
    virtual void ShownRedraw() { Refresh(); }
    void GunListInit();

private:
    GunListChild* MakeEntry();
};

}  // namespace mortwake
