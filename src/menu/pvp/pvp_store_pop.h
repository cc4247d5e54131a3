#pragma once

#include <vector>

#include "app/game_page.h"
#include "engine/core/ref.h"

namespace mortwake {

class Button;
class Label;
class PVPStoreItem;
class SceneObject;
class UiImage;
class UIText;

/// The PVP store: today's goods for PVP coins, the time left until tomorrow's draw, and a paid redraw whose price
/// doubles with each use.
class PVPStorePop : public GamePage {
public:
    static constexpr int kRefreshSpendCode = 7101;  ///< The spend log's code of a redraw.

    Ref<Button> refreshBtn;
    Ref<UIText> refreshBtnTxt, titleTxt, refreshTimeTip;
    Ref<UiImage> refreshPriceType;
    Ref<Label> refreshPriceTxt, timeTxt, pvpCoinNumTxt;
    std::vector<Ref<PVPStoreItem>> items;
    Ref<PVPStoreItem> itemPre;
    Ref<SceneObject> itemsTran;

    void Init() override;
    void Show() override;
    void OnUpdate() override;
    void Refresh() override;

    void RefreshInitData();
    void RefreshItemsClick();

private:
    void MatchCells();
    void OnRefreshPaid(bool paid);
};

}  // namespace mortwake
