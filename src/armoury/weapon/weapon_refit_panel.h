#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Button;
class ChoiceTag;
class Label;
class RefitEquipPanel;
class RefitItemChild;
class RefitUpgradePanel;
class UIText;
class UiImage;
class WeaponBaseData;
class WeaponRefitData;
enum class WeaponRefitType;

/// The refit tab: the list of owned refits beside two views, fitting them into the chosen gun's positions and
/// upgrading them, with an upgrade row of its own for the selected refit.
class WeaponRefitPanel : public Component {
public:
    WeaponBaseData* weaponBaseData = nullptr;
    Ref<ChoiceTag> refitListTag;
    Ref<ChoiceTag> upgradeTag;
    Ref<UIText> refitTagTxt;
    Ref<UIText> upgradeTagTxt;
    Ref<RefitEquipPanel> refitEquipPanel;
    Ref<RefitUpgradePanel> upgradePanel;
    std::vector<Ref<RefitItemChild>> refitItems;  ///< One per refit row, in table order.
    Ref<RefitItemChild> refitItemPre;             ///< The entry template, kept inactive.
    Ref<SceneObject> refitListTran;
    Ref<RefitItemChild> curRefitItem;
    std::vector<Ref<UiImage>> images;  ///< Decoration kept drawn above the entries.
    Ref<UIText> showAllTxt;
    Ref<UIText> getBtnTxt;
    Ref<Button> upgradeBtn;
    Ref<UIText> upgradeBtnTxt;
    Ref<UIText> maxTxt;  ///< Shown through its holder.
    Ref<Label> priceTxt;
    Ref<UiImage> priceImg;

    void Init();
    void Show(WeaponBaseData* _weaponData);
    void Hide();
    void Refresh();
    /// Whether the tab wants its red dot: a refit carries its new mark.
    bool CheckRedTip() const;

    // The two tags.
    void RefitTagClick();
    void upgradeTagClick();

    void ShowAllRefitItems();
    void SiftRefitItems(WeaponRefitType _type);
    void ChoiceFirst();
    void ChocieItem(RefitItemChild* _item);
    void ChoiceItem(WeaponRefitData* _refit);
    void RefitPosClick(WeaponRefitType _type, WeaponRefitData* _refit);
    void SetPanelRefitData(WeaponRefitData* _refit);
    void RefreshUpgradeInfo();

    // Buttons.
    void ShowAllClick();
    void GetBtnClick();
    void UpgradeClick();

private:
    bool FittingShown() const;
    bool UpgradeShown() const;
    WeaponRefitData* SelectedRefit() const;
    static void OpenShopPath();
};

}  // namespace mortwake
