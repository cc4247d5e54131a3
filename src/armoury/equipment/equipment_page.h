#pragma once

#include <memory>
#include <vector>

#include "app/game_page.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/sprite.h"

namespace mortwake {

class Button;
class ChoiceTag;
class EquipmentAttributeInfo;
class EquipmentData;
class EquipmentItem;
class EquipmentTag;
class Label;
class NextValueChild;
class UIText;
class UiImage;
enum class EquipmentType;

/// The equipment page: a flat figure of the fighting role with the chosen slot's body part blinking, the four
/// worn slots around it, slot tabs, the grid of the chosen slot's pieces, the chosen piece's values with its buy,
/// upgrade and wear buttons, and the summary of what the worn pieces add.
class EquipmentPage : public GamePage {
public:
    /// The interstitial advert position of the page.
    static constexpr int kInterstitial = 4;
    /// The rewarded advert that ends an upgrade's wait.
    static constexpr int kSkipAdvert = -7;
    /// The grid is padded to at least this many cells, and to whole rows.
    static constexpr int kMinCells = 12;
    static constexpr int kColumns = 3;

    Ref<SceneObject> equipListTran;
    Ref<EquipmentItem> equipmentItemPre;
    Ref<EquipmentAttributeInfo> info;
    std::vector<Ref<ChoiceTag>> typeTags;      ///< Tab i stands for slot i + 1.
    std::vector<Ref<EquipmentTag>> equipTags;  ///< Tag i stands for slot i + 1.
    Ref<UiImage> upgradePriceType, upDebrisType, buyPriceType;
    Ref<Label> upgradePriceNum, upDebrisNum, buyPriceNum;
    Ref<Button> upgradeBtn, equipBtn, getBtn, buyBtn, AdsBtn;
    Ref<UIText> upgradeBtnTxt, equipBtnTxt, getBtnTxt, buyBtnTxt, AdsBtnTxt;
    Ref<Label> AdstimeTxt;
    Ref<UIText> equipmentName;
    Ref<Label> level;
    Ref<SceneObject> timeObj;
    Ref<Label> timeTxt;
    Ref<UIText> upgradeingTxt;
    Ref<NextValueChild> hpAddValue, propertyValue, spValue;
    Ref<SceneObject> ImageObj;  ///< The empty cell copied to pad the grid.
    Ref<UiImage> woman, man;
    std::vector<Ref<UiImage>> vest, glove, gaiter, shoes;
    std::vector<std::shared_ptr<Sprite>> equipBtnSpr;  ///< Worn, not worn.
    std::vector<Color> colors;                         ///< Name colour by star, entry 0 for star 1.

    std::vector<Ref<EquipmentItem>> equipmentList;
    Ref<EquipmentItem> curEquipmentItem;
    std::vector<Ref<SceneObject>> emptyImgs;
    bool isUpgrade = false;

    void Init() override;
    void Show() override;
    void TimeRefresh() override;
    void Refresh() override;
    void OnTranslate() override;

    /// Empty cells that pad a slot of `shown` pieces: to at least kMinCells, and to whole rows.
    static int EmptyCells(int shown);

    void ShowItems(EquipmentType type);
    void SelectEquipItem(EquipmentType type);
    void SelectItem(EquipmentItem* item);
    void RefreshInfo();
    void RefreshItems();
    void RefreshTags();

    void BuyClick();
    void UpgradeClick();
    void EquipClick();
    void GetClick();
    void ADSClick();

private:
    EquipmentData* Chosen() const;
    void PadGrid(int shown);
    void ShowValues(const EquipmentData& piece);
    void ShowButtons(const EquipmentData& piece);
};

}  // namespace mortwake
