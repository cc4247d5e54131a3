#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "menu/store/store_item_base.h"

namespace mortwake {

class Button;
class Sprite;

/// A gift of the gift list: price or "Free" with its crossed-out price, the bought state, backgrounds by quality
/// and the tier of the weapon it gives, hidden until the story reaches that tier.
class GiftStoreItem : public StoreItemBase {
public:
    Ref<UIText> goToDesPop;
    Ref<UiImage> priceTypeImg;
    Ref<Label> priceNumTxt;
    Ref<UiImage> discountLine, discountTypeImg;
    Ref<Label> discountNumTxt;
    Ref<UIText> BoughtTxt;
    Ref<Button> buyBtn;
    Ref<UiImage> BG, desBG, desArro;
    std::vector<std::shared_ptr<Sprite>> listBG, listDesBG, listDesArro;  ///< By quality - 1.
    std::vector<Color> gunTextColor;                                      ///< By quality - 1.
    Ref<Label> gunTLVTxt;
    std::string gunTLevel;

    void Init(StoreData* data, Action<bool> callback = {}) override;
    void Refresh() override;
    /// Fills the weapon tier of a row that gives a weapon, and hides the item until the story reaches it.
    bool CheckHavaGun();
    void DesClick();

private:
    size_t QualityIndex() const;
};

}  // namespace mortwake
