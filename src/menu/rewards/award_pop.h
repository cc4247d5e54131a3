#pragma once

#include <string>
#include <vector>

#include "app/game_page.h"
#include "engine/core/ref.h"

namespace mortwake {

class CommonItem;
class SceneObject;
class UIText;

/// The pop-up that lists what the player has just been given, one cell per item; a tap or Back closes it, and
/// the diamonds and coins then fly into the top bar. Several may be open at once, each closed on its own.
class AwardPop : public GamePage {
public:
    static constexpr int kDiamond = 11004;
    static constexpr int kCoin = 11003;

    std::vector<Ref<CommonItem>> commItemList;  ///< Made on first need, never fewer.
    Ref<CommonItem> commitemPre;
    Ref<SceneObject> itemListPar;
    std::vector<int> ids, counts;
    std::vector<int> quailtys;  ///< 0 is the item's own quality.
    Ref<UIText> title, clickAwayTxt;
    int diamondNum = 0, coinNum = 0;  ///< What flies to the top bar on close.

    /// Reward texts, the item id and the count joined by "_".
    void SetData(const std::vector<std::string>& datas);
    void SetData(int id, int count, int quailty);
    void SetData(const std::vector<int>& itemIds, const std::vector<int>& itemCounts);
    void SetData(const std::vector<int>& itemIds, const std::vector<int>& itemCounts,
                 const std::vector<int>& itemQualities);
    void AwardShow();

    void Init() override;
    /// Showing is AwardShow's: the pop-up joins neither the stack nor the queue.
    void Show() override {}
    void Refresh() override;
    void OnBack() override { Close(); }
    void Close() override;
};

}  // namespace mortwake
