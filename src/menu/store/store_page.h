#pragma once

#include <vector>

#include "app/game_page.h"
#include "engine/core/ref.h"

namespace mortwake {

class BoxItem;
class RecommendGiftWindow;
class SceneObject;
class StoreData;
class StoreTag;
class UiImage;
class UIText;

/// The store's tabs; also the index of each tab's button and panel.
enum class StorePageType { Recommend = 0, Box = 1, Gift = 2, Coin = 3, Diamond = 4, RandomStore = 5 };

/// The store: six tabs of store rows bought with coins, diamonds or videos, and the boxes. Openers set
/// `storePageType` in their set-up action; the page shows that tab and keeps it while hidden.
class StorePage : public GamePage {
public:
    static constexpr int kInsertScreen = 7;  ///< The interstitial asked for when the store opens.
    static constexpr int kBoxGift = 26040;   ///< The featured box gift, and the one shown once it is sold.
    static constexpr int kBoxGiftFallback = 26019;

    StorePageType storePageType = StorePageType::Recommend;
    std::vector<Ref<StoreTag>> taglist;
    Ref<SceneObject> boxTip;  ///< Shown while a box waits to be opened.
    std::vector<Ref<SceneObject>> panelList;
    Ref<UIText> recommandTxt, boxTxt, giftTxt, coinTxt, diamondTxt, randomStoreTxt;
    Ref<UiImage> boxGiftImg;
    StoreData* curBoxGiftData = nullptr;
    Ref<RecommendGiftWindow> giftWindow;
    Ref<BoxItem> goldBox;

    void Init() override;
    void Show() override;
    void Refresh() override;
    void ShowStorePanel(StorePageType type);
    void StoreClick();
};

}  // namespace mortwake
