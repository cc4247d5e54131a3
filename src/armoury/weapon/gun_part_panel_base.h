#pragma once

#include <vector>

#include "data/weapon/weapon_part_data.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class GunPartInfoChild;
class UIGunModel;
class WeaponBaseData;
enum class RecieveTeach;

/// What the parts view and the older property panel share: the part entries, made once from a template at six
/// anchors and re-bound to each gun the showroom selects, and the tutorial's hook on the bullet entry.
class GunPartPanelBase : public Component {
public:
    std::vector<Ref<GunPartInfoChild>> gunPartInfoChildList;  ///< Made by Init, in part-type order.
    Ref<GunPartInfoChild> GPCPre;
    std::vector<Ref<SceneObject>> GPCInitTranList;  ///< Six anchors; part type p starts at anchor p - 1.
    Ref<SceneObject> GPCListTran;
    Ref<GunPartInfoChild> curPartChild;
    Color lightC = Color::White(), middleC = Color::White(), darkC = Color::White();
    WeaponBaseData* curGunData = nullptr;

    /// The choose action of every entry.
    virtual void ShowPartInfo(GunPartInfoChild* child);
    GunPartInfoChild* Entry(WeaponPartType type) const;
    /// The first entry whose gun has that part, or nullptr when the gun has none.
    GunPartInfoChild* FirstWithPart() const;
    /// Hands every entry the gun and its part's anchor on `model`; without a model the entries have no anchor.
    void BindModel(WeaponBaseData* gun, const UIGunModel* model);

protected:
    void MakeEntries();
    /// The bullet entry becomes the target of the part-upgrade lesson, heard the way `receive` says.
    void AddTeachHook(RecieveTeach receive);
};

}  // namespace mortwake
