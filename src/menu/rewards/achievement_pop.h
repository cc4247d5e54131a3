#pragma once

#include <vector>

#include "app/game_page.h"
#include "engine/core/ref.h"

namespace mortwake {

class AchievementItem;
class SceneObject;
class UIText;

/// The achievement pop-up: one item per achievement, those that can be claimed first, then those under way, then
/// those done.
class AchievementPop : public GamePage {
public:
    std::vector<Ref<AchievementItem>> items;  ///< In display order.
    Ref<SceneObject> itemsTran;
    Ref<AchievementItem> itemPre;
    Ref<UIText> title;

    void Init() override;
    void Show() override;
    void Refresh() override;
    void OnBack() override;
    /// Highlights `item` alone.
    void Choice(AchievementItem& item);
};

}  // namespace mortwake
