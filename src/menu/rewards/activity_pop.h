#pragma once

#include <vector>

#include "app/game_page.h"
#include "engine/core/ref.h"

namespace mortwake {

class Label;
class SceneObject;
class UiImage;
class UIText;
enum class PeriodicActivityType;
enum class WeaponType;

/// Shows the running periodic activity: its kind, kill count, weapon limit, the countdown to its end and one item
/// per stage with the kills it needs and its rewards.
class ActivityPop : public GamePage {
public:
    Ref<SceneObject> content;  ///< Holds the stage items.
    Ref<SceneObject> activityItem;
    int nowkilledCount = 0;
    Ref<Label> nowkilledCountText;
    Ref<Label> activityInfo;
    std::vector<Ref<SceneObject>> allActivtyBtn;  ///< Index = kind - 1.
    Ref<Label> activityTime;
    Ref<UiImage> avtivityBg;
    std::vector<Ref<SceneObject>> allActivtyInfoText;  ///< Index = kind - 1.
    Ref<UIText> activityWeaponXianzhi;

    /// The weapon-limit label's key for a gun kind.
    static const char* WeaponLimitKey(WeaponType type);

    void Show() override;
    void Refresh() override;
    void OnUpdate() override;
    void OnBack() override;
    void InitActicity();
    void OnClickActivity(int type);
    void ShowActivityBtn(int id);
    void OnClickActivityBtn(PeriodicActivityType activityType);
    void ClearContent();

protected:
    void OnEnable() override { Refresh(); }
};

}  // namespace mortwake
