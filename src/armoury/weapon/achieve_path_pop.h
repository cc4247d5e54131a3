#pragma once

#include <vector>

#include "app/game_page.h"
#include "engine/core/ref.h"

namespace mortwake {

class AchievePathChild;
class UIText;
class WeaponBaseData;
enum class GoToPageType;

/// The pop-up of where an item can be got: one row per place (a store tab, the map, a side mode) with a button
/// that leaves for it, and two rows that give one debris for a watched advert, a few times a day.
class AchievePathPop : public GamePage {
public:
    std::vector<Ref<AchievePathChild>> paths;  ///< One per place, in GoToPageType order.
    Ref<AchievePathChild> pathPre;             ///< The row template, kept inactive.
    Ref<SceneObject> pathListTran;
    Ref<UIText> titleTxt;

    void Init() override;
    void OnBack() override;
    /// Shows the rows of those places, in their own order. The video and material rows are for `weapon`, or for
    /// the weapon page's current gun when it is nullptr; without a gun they stay hidden.
    void SetPaths(const std::vector<int>& pathTypes, WeaponBaseData* weapon = nullptr);
    void CloseClick();
    /// A row's jump: closes this and every pop-up under it, then leaves for the place.
    void Click(GoToPageType type);
    /// The gun the video rows were last set up for; nullptr when none.
    WeaponBaseData* CurWeapon() const { return weapon_; }

private:
    WeaponBaseData* weapon_ = nullptr;
};

}  // namespace mortwake
