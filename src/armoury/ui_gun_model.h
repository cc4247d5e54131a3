#pragma once

#include <map>
#include <string>
#include <vector>

#include "armoury/weapon_page_type.h"
#include "data/weapon/weapon_part_data.h"
#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Tween;
class UIGunModelTran;
class WeaponSkin;

/// The root of a showroom gun model: its part anchors, the anchors it moves to for each view of the weapon page,
/// and the body that moves and turns while the anchors stay.
class UIGunModel : public Component {
public:
    std::vector<Ref<UIGunModelTran>> GunPartsTran;
    Ref<SceneObject> choicePageTran;  ///< The list view.
    Ref<SceneObject> selectGunTran;   ///< The info and skin views.
    Ref<SceneObject> modifyGunTran;   ///< The refit view.
    Ref<SceneObject> gunBody;
    Ref<WeaponSkin> skin;

    void Init();
    /// The anchor of that part, or nullptr.
    SceneObject* GetPartsTrans(WeaponPartType type) const;
    /// A quarter turn's half about the vertical, then back to rest: the greeting of a fresh selection.
    void ChangeRotateInit();
    void RotateInit(float seconds, Action<> done = {});
    /// Moves the body to the anchor of that view over `seconds`.
    void PageShow(float seconds, WeaponPageType type);
    /// The skin picture of that name, or the plain look when it does not load.
    void SetSkin(const std::string& name);
    void CloseThis();
    void DestroyThis();

private:
    std::map<WeaponPartType, Ref<SceneObject>> gunPartTranDic_;
    /// The body's turn back to rest, replaced by the next; a move to a view's anchor runs on beside it.
    Ref<Tween> turn_;
};

}  // namespace mortwake
