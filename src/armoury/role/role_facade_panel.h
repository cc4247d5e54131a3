#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Button;
class ChoiceTag;
class FacadeEquipBar;
class FacadeItem;
class FacadeItemDes;
class Label;
class RoleData;
class RoleFacadeData;
class UIText;
class UiImage;
enum class FacadeType;

/// The outfit view of the role page: a grid of the role's outfits, which a tap selects, describes and tries on the
/// showroom's role, and which owned ones put on or take off; a locked outfit is bought below the grid.
class RoleFacadePanel : public Component {
public:
    std::vector<Ref<FacadeItem>> facadeItemList;
    Ref<FacadeItem> facadeItemPre;
    Ref<SceneObject> itemListTran;
    Ref<FacadeItem> curFacadeItem;
    RoleData* curRoleData = nullptr;
    FacadeType curType{};
    /// What the role on show wears while the panel is open: at most one outfit per slot.
    std::vector<RoleFacadeData*> showFacadeList;
    std::vector<Ref<SceneObject>> emptyImgList;  ///< Fillers that complete the grid's last row.
    Ref<UIText> needRoleTip;
    Ref<Button> buyBtn;
    Ref<UIText> buyBtnTxt;
    Ref<UiImage> priceType;
    Ref<Label> priceNum;
    std::vector<Ref<ChoiceTag>> typeTags;  ///< Tag i for slot i.
    Ref<FacadeItemDes> desPop;
    std::vector<Ref<FacadeEquipBar>> barList;  ///< Not fed by the page.

    void Init() { ListInit(); }
    void ListInit();
    void RoleSelect(RoleData* role);
    virtual void Show(bool isOpen);
    void Refresh();
    virtual void RefreshChoiceInfo();
    void RefreshItemList();
    void ShowItemList();
    virtual void SelectItem(FacadeItem* item);
    void ShowFacadeListInit();
    void ShowFacade(RoleFacadeData* facade);
    void TakeOffFacade(RoleFacadeData* facade);
    void ResetFacade();
    void BuyClick();
    void Equip();
    void SetType(FacadeType type);
    void TagsInit();
    void RefreshTags();

protected:
    void OnDisable() override;
    /// The buy area: shown for a selected locked outfit of an owned role.
    void RefreshBuyArea();
    /// Points at `role` and lists its outfits.
    void OpenFor(RoleData* role);

private:
    void OnBought(bool paid);
    void BindPreview(int roleID);
};

}  // namespace mortwake
