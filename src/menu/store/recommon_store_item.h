#pragma once

#include <array>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Button;
class Label;
class StoreData;
class UiImage;
class UIText;

/// A card of the recommended gifts carousel: a weapon offer earned by videos, and three buys of random weapon
/// debris of a tier for diamonds.
class RecommonStoreItem : public Component {
public:
    static constexpr int kAlwaysVideoRow = 26063;  ///< Its video button takes no daily allowance.
    static constexpr int kDebrisTierStep = 3;      ///< Buy k gives debris of tier 3k + 1.
    static constexpr int kDebrisPerBuy = 3;

    int storeID = 0;
    Ref<Label> priceTxt;
    StoreData* curStoreData = nullptr;
    StoreData* store = nullptr;
    Ref<UiImage> img;
    Ref<UIText> storeName, storeDes;
    Ref<SceneObject> storePanel;
    Ref<Button> Got;
    int index = 0;  ///< The recommended-video slot.
    Ref<Button> videoBtn;
    Ref<Label> videoNum, maxVideo;
    Ref<UiImage> imgSlider;
    std::array<int, 3> price{50, 100, 200};

    void Init();
    void SetID(int id);
    void Refresh();
    void Click();
    void ClickWatchVideo();
    void ClickBuy(int k);
    /// The debris of every weapon whose tier range holds `level`, in table order.
    static std::vector<int> GetDebrisIdByTLevel(int level);

protected:
    void OnEnable() override { Init(); }

private:
    void OnVideo(bool watched);
    void DrawVideoButton(bool dailyLimit);
};

}  // namespace mortwake
