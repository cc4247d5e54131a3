/*
 * Builds one part entry per weapon part type from a template, then finds, binds and chooses among
 * them for the derived panels. MakeEntries fills gunPartInfoChildList, which the other methods
 * walk, so it must run before BindModel, the lookups or AddTeachHook can have an effect. A tap on
 * an entry comes back through its choose action into the virtual ShowPartInfo, where a derived
 * panel can add its own display.
 */
#include "armoury/weapon/gun_part_panel_base.h"

#include "app/global_message.h"
#include "armoury/ui_gun_model.h"
#include "armoury/weapon/gun_part_info_child.h"
#include "battle_ui/guide_manager.h"
#include "battle_ui/teach_object.h"
#include "engine/core/describe.h"
#include "engine/core/text.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/placement.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(GunPartPanelBase, Component, FIELDS(GPCPre, GPCInitTranList, GPCListTran, lightC, middleC, darkC), METHODS());

void GunPartPanelBase::ShowPartInfo(GunPartInfoChild* child) {
    // Exactly the matching entry is marked chosen and the others are cleared in the same pass; a
    // null child clears them all.
    curPartChild = Ref<GunPartInfoChild>(child);
    for (const Ref<GunPartInfoChild>& ref : gunPartInfoChildList)
        if (GunPartInfoChild* entry = ref.TryGet()) entry->SetChoice(entry == child);
}

GunPartInfoChild* GunPartPanelBase::Entry(WeaponPartType type) const {
    for (const Ref<GunPartInfoChild>& ref : gunPartInfoChildList) {
        GunPartInfoChild* entry = ref.TryGet();
        if (entry && entry->partType == type) return entry;
    }
    return nullptr;
}

GunPartInfoChild* GunPartPanelBase::FirstWithPart() const {
    for (const Ref<GunPartInfoChild>& ref : gunPartInfoChildList) {
        GunPartInfoChild* entry = ref.TryGet();
        if (entry && entry->curPartData) return entry;
    }
    return nullptr;
}

void GunPartPanelBase::BindModel(WeaponBaseData* gun, const UIGunModel* model) {
    // The anchor is looked up by the entry's own part type, not by list position, because
    // MakeEntries skips a copy that fails and the list can then be shorter.
    for (const Ref<GunPartInfoChild>& ref : gunPartInfoChildList)
        if (GunPartInfoChild* entry = ref.TryGet())
            entry->SetData(gun, model ? model->GetPartsTrans(entry->partType) : nullptr);
}

void GunPartPanelBase::MakeEntries() {
    gunPartInfoChildList.clear();
    GunPartInfoChild* prefab = GPCPre.TryGet();
    SceneObject* parent = GPCListTran.TryGet();
    if (!prefab || !parent) return;
    for (int type = static_cast<int>(WeaponPartType::Bullet); type < static_cast<int>(WeaponPartType::NUM); ++type) {
        SceneObject* copy = Instantiate(prefab->Owner(), parent);
        GunPartInfoChild* entry = copy ? copy->GetComponent<GunPartInfoChild>() : nullptr;
        if (!entry) continue;
        copy->SetLocalScale(Vec3(1));
        const size_t anchor = static_cast<size_t>(type - 1);
        // A missing anchor leaves the copy where it was instantiated. Type 3, for example, reads
        // anchor 2.
        if (anchor < GPCInitTranList.size())
            if (SceneObject* start = GPCInitTranList[anchor].TryGet()) {
                copy->SetLocalPosition(start->LocalPosition());
                // A Placement holds its own offset, so the anchor's x and y are written there as
                // well as to the local position.
                if (auto* placement = copy->GetComponent<Placement>()) {
                    const Vec3 at = start->LocalPosition();
                    placement->offset = Vec2(at.x, at.y);
                }
            }
        // Named after the part, so that taps and the tutorial reach it by path.
        copy->SetName("Part" + text::EnumName(static_cast<WeaponPartType>(type)));
        entry->partType = static_cast<WeaponPartType>(type);
        entry->SetColor(lightC, middleC, darkC);
        // The lambda calls the virtual ShowPartInfo, so a tap reaches the derived panel's
        // override.
        entry->SetChoiceEvent({this, [this](GunPartInfoChild* chosen) { ShowPartInfo(chosen); }});
        entry->Init();
        gunPartInfoChildList.emplace_back(entry);
    }
}

void GunPartPanelBase::AddTeachHook(RecieveTeach receive) {
    GunPartInfoChild* bullet = Entry(WeaponPartType::Bullet);
    if (!bullet) return;
    SceneObject& object = bullet->Owner();
    Button* button = object.GetComponentInChildren<Button>(true);
    TeachObject& teach = object.AddComponent<TeachObject>();
    // The mask is the button's target when that is an image; otherwise the next line takes the
    // entry's own image.
    if (button) teach.targetMaskImage = Ref<UiImage>(dynamic_cast<UiImage*>(button->target.TryGet()));
    if (!teach.targetMaskImage) teach.targetMaskImage = Ref<UiImage>(object.GetComponent<UiImage>());
    teach.targetRecttransform = Ref<Placement>(object.GetComponent<Placement>());
    RelativeTeachStep step;
    step.relativeStep = TeachStep::UpgradeWeapon_4;
    step.needChangeRecorder = false;
    step.recieveType = receive;
    step.arrowDir = DIR::UP;
    step.Optional = false;
    teach.relativeStep.push_back(step);
    if (!button) return;
    // Held as a Ref, so a tap after the TeachObject is gone finds nothing instead of a dangling
    // pointer.
    Ref<TeachObject> taught(&teach);
    button->onClick.Add({this, [taught] {
                             if (TeachObject* target = taught.TryGet()) target->OnTeachBtnClicked();
                             if (GlobalMessage* bus = Bus()) bus->SendGlobalMessage(GameMessageType::TeachStepChanged);
                         }});
}

}  // namespace mortwake
