#pragma once

#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class GoodsItem;
class Label;

/// The random exchange store: one good of NPC store 1 and five of NPC store 2 for the player's chapter, drawn
/// again every three hours or on demand, each taken once per draw.
class RandomStorePage : public Component {
public:
    static constexpr int kFirstStore = 1, kFirstCount = 1;
    static constexpr int kSecondStore = 2, kSecondCount = 5;

    Ref<SceneObject> goodsListTran;
    Ref<Label> refreshTimeTxt;
    std::vector<Ref<GoodsItem>> goodsItems;
    Ref<GoodsItem> goodsItem;  ///< The template.
    int refreshTime = 10800;   ///< Seconds between draws.
    std::string lastRefresh_time = "RSNDOMSTORE_LAST_REFRESH_TIME_KEY";
    DateTime lastTime;

    /// A new draw at once, free of charge; it also resets the goods already taken.
    void ClickRefresh();
    void ClosePage();
    /// Resets every row, draws anew and fills the widgets, making or hiding widgets to match the rows.
    void ItemRefresh();

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    std::string Countdown() const;
    void SaveDrawTime();
    static void Draw();
    void BuildItems();
};

}  // namespace mortwake
