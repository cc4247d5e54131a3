#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class RecommendGiftConfig;
class StoreData;
class UIText;
class UiImage;

/// One tile of the main page's row of recommended gifts; a tap offers its pack.
class MainRecommandGift : public Component {
public:
    RecommendGiftConfig* giftConfig = nullptr;  ///< Rows of the tables live as long as the program.
    StoreData* curStoreData = nullptr;
    Ref<UiImage> storeImg;
    Ref<UIText> storeName;

    /// Hides the tile when the row's pack is missing.
    void SetData(RecommendGiftConfig* config);
    void Click();
};

}  // namespace mortwake
