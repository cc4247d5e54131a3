/*
 * Keeps a label for one weapon part pinned beside that part of the showroom model, with a line
 * linking the two. Init finds the widgets it draws on, SetData binds the gun's part and its anchor
 * in the scene, and Refresh fills in values and level bars. OnUpdate then follows the anchor and
 * completes an upgrade whose time has run out, sharing that duty with the detail box through the
 * part's saved state. Taps go out through clickBack, and SetChoice answers by switching the chosen
 * look.
 */
#include "armoury/weapon/gun_part_info_child.h"

#include "app/global_message.h"
#include "app/language_manager.h"
#include "app/time_manager.h"
#include "app/ui_text.h"
#include "armoury/ui_gun_scene.h"
#include "armoury/weapon/gun_part_next_value.h"
#include "armoury/weapon/weapon_attribute_up_panel.h"
#include "armoury/weapon/weapon_up_page.h"
#include "armoury/weapon/weapon_widgets.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_parts_system.h"
#include "engine/core/describe.h"
#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/placement.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(GunPartInfoChild, UIUpdateBase,
         FIELDS(partType, nameImg, typeSpriteArr, choiceTypeSprArr, Choice, pointChoice, pointUnchoice, point,
                LevelBarImgs, nextChild, levelRect, propretyNameTxt, timeImg, lineWidth, lineColor, lightColor,
                middleCorlor, darkColor),
         METHODS(OnClick));

namespace {

// Part type 1 uses sprite 0; a type outside the list gives no sprite.
std::shared_ptr<Sprite> PartIcon(const std::vector<std::shared_ptr<Sprite>>& sprites, WeaponPartType type) {
    const int index = static_cast<int>(type) - 1;
    return index >= 0 && index < static_cast<int>(sprites.size()) ? sprites.at(index) : nullptr;
}

// Stages past the end keep the last cap: with caps 10, 20 and 30, stage 5 still gives 30. An empty
// list or a negative stage gives 0.
int CapAt(const WeaponPartData& part, int stage) {
    if (part.maxLevel.empty() || stage < 0) return 0;
    return part.maxLevel.at(std::min(stage, static_cast<int>(part.maxLevel.size()) - 1));
}

/// Moves a laid-out widget to a world point through its placement's offset, keeping its local z.
void PlaceAt(SceneObject& widget, const Vec3& world, bool sidewaysOnly) {
    SceneObject* parent = widget.Parent();
    if (!parent) return;
    const Vec3 now = widget.LocalPosition();
    Vec3 local = parent->InverseTransformPoint(world);
    // The pin follows its part only sideways and keeps the height it was laid out at; the marker
    // takes both axes.
    if (sidewaysOnly) local.y = now.y;
    local.z = now.z;
    // The offset takes the same step as the local position, so layout and position stay in
    // agreement.
    if (auto* placement = widget.GetComponent<Placement>()) placement->offset += Vec2(local.x - now.x, local.y - now.y);
    widget.SetLocalPosition(local);
}

}  // namespace

void GunPartInfoChild::OnEnable() {
    UIUpdateBase::OnEnable();
    if (GlobalMessage* bus = Bus()) bus->RegisterMessageHandler(*this);
}

// Undoes OnEnable in reverse order, so the handler is gone before the base class shuts down.
void GunPartInfoChild::OnDisable() {
    if (GlobalMessage* bus = Bus()) bus->RemoveMessageHandler(*this);
    UIUpdateBase::OnDisable();
}

// Has to run before SetData, which sets up the line found here and calls Refresh, which resizes
// the box found here.
void GunPartInfoChild::Init() {
    if (GunPartNextValue* value = nextChild.TryGet())
        if (value->valueTxt) levelRect = Ref<Placement>(value->valueTxt->Owner().GetComponent<Placement>());
    curTransform = Ref<SceneObject>(&Owner());
    line = Ref<LineRenderer>(GetComponent<LineRenderer>());
    weapon_ui::SetSprite(nameImg, PartIcon(typeSpriteArr, partType));
    isUpgrade = false;
}

// Only stores the colours; bars already drawn keep theirs until the next Refresh.
void GunPartInfoChild::SetColor(const Color& light, const Color& middle, const Color& dark) {
    lightColor = light;
    middleCorlor = middle;
    darkColor = dark;
}

// Both a part and an anchor are needed. If either is missing, the upgrade watch stops, nothing is
// redrawn and Show keeps the pin hidden.
void GunPartInfoChild::SetData(WeaponBaseData* data, SceneObject* tran) {
    curPartData = data ? WeaponPartsSystem::GetData(data->itemID, partType) : nullptr;
    curGunData = data;
    curPartTran = Ref<SceneObject>(tran);
    if (!tran || !curPartData) {
        isUpgrade = false;
        return;
    }
    if (LineRenderer* link = line.TryGet()) {
        // Two points are reserved for the link, one at the pin and one at the part; Pin moves them
        // later and skips a line with fewer.
        link->SetPositionCount(2);
        link->startColor = link->endColor = lineColor;
        link->startWidth = link->endWidth = lineWidth;
    }
    if (UIText* name = propretyNameTxt.TryGet()) name->SetText(text::EnumName(curPartData->property()));
    Refresh();
}

void GunPartInfoChild::Show() {
    Owner().SetActive(curPartData && curPartTran);
}

void GunPartInfoChild::Close() {
    Owner().SetActive(false);
}

void GunPartInfoChild::Refresh() {
    if (!curPartData || !curGunData) {
        isUpgrade = false;
        return;
    }
    const WeaponPartData& part = *curPartData;
    // Arms the countdown test in OnUpdate, so an upgrade started elsewhere is watched only after a
    // Refresh.
    isUpgrade = part.saveData.state == WeaponPartState::Making;
    weapon_ui::Show(timeImg, isUpgrade);
    const WeaponPropertyType attribute = part.property();
    const std::string now = text::FloatText(curGunData->GetUIAttribute(attribute, -1, -1));
    GunPartNextValue* value = nextChild.TryGet();
    Placement* box = levelRect.TryGet();
    if (part.CheckIsMax()) {
        if (value) {
            value->SetNext(false, "");
            // The cap word is translated here and joined to the number, so the text has to be
            // rebuilt when the language changes. The box takes Max_Width in this case.
            value->SetValue(now + "(" + LanguageManager::Translate("LEVEL_MAX") + ")");
        }
        if (box) box->size.x = Max_Width;
    } else {
        if (box) box->size.x = Normal_Width;
        if (value) {
            value->SetValue(now);
            value->SetNext(true, text::FloatText(curGunData->GetUIAttribute(attribute, -1, part.saveData.level + 1)));
        }
    }
    DrawBars();
}

// Relies on Refresh having checked the part and the gun. With caps 10, 20 and 30, stage 1 and
// level 13, base is 10 and reached is 3: ten bars show, the first three light, the fourth in the
// middle colour and the rest dark.
void GunPartInfoChild::DrawBars() {
    const WeaponPartData& part = *curPartData;
    const int stage = curGunData->saveData.tuPo;
    // The bars show the levels of the current break-through stage only.
    const int base = stage > 0 ? CapAt(part, stage - 1) : 0;
    const int cap = CapAt(part, stage);
    const int reached = part.saveData.level - base;
    for (size_t i = 0; i < LevelBarImgs.size(); ++i) {
        UiImage* bar = LevelBarImgs[i].TryGet();
        if (!bar) continue;
        const int index = static_cast<int>(i);
        bar->Owner().SetActive(index < cap - base);
        bar->color = index < reached ? lightColor : index == reached ? middleCorlor : darkColor;
        bar->SetDirty();
    }
}

void GunPartInfoChild::SetChoice(bool isthis) {
    isChoice = isthis;
    weapon_ui::Show(pointChoice, isthis);
    weapon_ui::Show(pointUnchoice, !isthis);
    weapon_ui::SetSprite(nameImg, PartIcon(isthis ? choiceTypeSprArr : typeSpriteArr, partType));
    if (GunPartNextValue* value = nextChild.TryGet()) value->SetChoice(isthis);
    weapon_ui::Show(Choice, isthis);
}

// A pin that is already chosen ignores further taps, so the callback runs only for a change of
// choice.
void GunPartInfoChild::OnClick() {
    if (isChoice) return;
    weapon_ui::Play(UIEffect::Click);
    clickBack(this);
}

void GunPartInfoChild::HandleMessage(GameMessageType type) {
    if (type == GameMessageType::Translate) Refresh();
}

void GunPartInfoChild::OnUpdate() {
    SceneObject* anchor = curPartTran.TryGet();
    if (!anchor) return;
    // The pin is placed again on each update, because the camera or the model may have moved since
    // the last one.
    Pin(*anchor);
    if (!isUpgrade || !curPartData) return;
    TimeManager* clock = TimeManager::Instance();
    if (!clock) return;
    WeaponPartData& part = *curPartData;
    // A result of 0 still counts as running here, while the detail box completes the upgrade at 0,
    // so an open box normally gets there first.
    if (clock->TimeCalculagraph(part.saveData.produceTime, static_cast<int>(part.GetUpTime())) >= 0) return;
    isUpgrade = false;
    // The detail box may have finished the same upgrade already; it counts once.
    if (part.saveData.state != WeaponPartState::Making) return;
    part.UpgradePartSuccess();
    if (WeaponUpPage* up = weapon_ui::UpPage())
        if (WeaponAttributeUpPanel* panel = up->propertyPanel.TryGet()) panel->ShowUpgradeEffect();
    weapon_ui::RefreshPage();
}

void GunPartInfoChild::Pin(const SceneObject& anchor) {
    UIGunScene* showroom = weapon_ui::GunScene();
    Camera* camera = showroom ? showroom->modelCamera.TryGet() : nullptr;
    const Canvas* canvas = Owner().GetComponentInParent<Canvas>();
    if (!camera || !canvas) return;
    const MeshRenderer* mesh = anchor.GetComponent<MeshRenderer>();
    // The centre of the mesh bounds is the visible middle of the part; an anchor without a mesh
    // falls back to its own position.
    const Vec3 part = mesh ? mesh->WorldBounds().center : anchor.Position();
    // Showroom camera to screen pixels, then back into the interface through its root canvas.
    const Canvas& root = canvas->RootCanvas();
    const Vec3 screen = camera->WorldToScreenPoint(part);
    const Vec2 onCanvas = root.ScreenToCanvas(Vec2(screen.x, screen.y));
    const Vec3 world = root.Owner().TransformPoint(Vec3(onCanvas.x, onCanvas.y, 0));
    // The pin moves before the marker and the link: the link starts at the pin's new position, and
    // a marker parented under the pin would be carried along with it.
    PlaceAt(Owner(), world, true);
    if (SceneObject* marker = point.TryGet()) PlaceAt(*marker, world, false);
    if (LineRenderer* link = line.TryGet(); link && link->positions.size() >= 2) {
        link->SetPosition(0, Owner().Position());
        // The far end takes the pin's depth, so the line stays flat in front of the interface
        // instead of slanting in z.
        link->SetPosition(1, Vec3(world.x, world.y, Owner().Position().z));
    }
}

}  // namespace mortwake
