/*
 * Draws one attribute of a gun as a row with a value text and two bars that grow from empty. The
 * owner makes the rows with CopyPerAttribute, hands each a gun through SetData and then calls
 * Refresh, which works out how full both bars should end up and restarts the fill clock. OnUpdate
 * moves the bars towards those targets until the clock runs out, then goes idle. A row whose gun
 * has no part for its attribute hides itself.
 */
#include "armoury/weapon/gun_info_child.h"

#include <cmath>

#include "app/ui_text.h"
#include "armoury/weapon/weapon_widgets.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_part_data.h"
#include "engine/core/describe.h"
#include "engine/core/text.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(GunInfoChild, UIUpdateBase,
         FIELDS(propertyType, icon, iconSpArr, valueBar, nextValueBar, Name, valueTxt, choiceObject, isShowNext,
                fillTime),
         METHODS());

namespace {

void Fill(const Ref<UiImage>& bar, float amount) {
    if (UiImage* image = bar.TryGet()) {
        image->SetFillAmount(amount);
        image->SetDirty();
    }
}

float Ratio(float part, float whole) {
    return whole != 0 ? part / whole : 0;
}

/// "0.##": at most two decimals, no trailing zeros.
std::string TwoPlaces(float value) {
    return text::FloatText(std::round(value * 100) / 100);
}

}  // namespace

std::vector<GunInfoChild*> GunInfoChild::CopyPerAttribute(const GunInfoChild& prefab, SceneObject& parent) {
    std::vector<GunInfoChild*> rows;
    for (int i = static_cast<int>(WeaponPropertyType::Damage); i <= static_cast<int>(WeaponPropertyType::Zoom); ++i) {
        SceneObject* copy = Instantiate(prefab.Owner(), &parent);
        if (!copy) continue;
        copy->SetLocalPosition(Vec3(0));
        copy->SetLocalScale(Vec3(1));
        GunInfoChild* row = copy->GetComponent<GunInfoChild>();
        if (!row) continue;
        // Must come before SetActive: the copy wakes when it is first shown, and OnWake picks the
        // icon and name from propertyType. Refresh redraws neither, so a later change of type
        // would leave the old ones.
        row->propertyType = static_cast<WeaponPropertyType>(i);
        copy->SetActive(true);
        rows.push_back(row);
    }
    return rows;
}

void GunInfoChild::OnWake() {
    weapon_ui::SetSprite(icon, weapon_ui::At(iconSpArr, static_cast<int>(propertyType) - 1));
    if (UIText* name = Name.TryGet()) name->SetText(text::EnumName(propertyType) + "_NAME");
}

// Looks the part up by propertyType, so the type has to be set first. Nothing is redrawn until
// Refresh.
void GunInfoChild::SetData(WeaponBaseData* data) {
    gunData = data;
    partData = data ? data->GetPart(propertyType) : nullptr;
}

bool GunInfoChild::CheckHasRopertyType() const {
    if (!gunData) return false;
    for (const WeaponPartData* part : gunData->partsData)
        if (part && part->property() == propertyType) return true;
    return false;
}

// Needs gunData to be set. A preview reads like "120( +4.5)": the value now, then the gain of one
// level. The next level is capped at the current star's maximum, so at 10 of 10 the gain is 0 and
// gets no plus sign.
std::string GunInfoChild::ValueText() const {
    const WeaponBaseData& gun = *gunData;
    if (isShowNext && partData && !partData->CheckIsMax()) {
        const int level = partData->saveData.level;
        const int next = std::min(level + 1, partData->CurStarMaxLevel());
        const float gain = partData->GetUIAttribute(next) - partData->GetUIAttribute(level);
        return text::FloatText(gun.GetUIProperty(propertyType, false, false, false)) + "( " + (gain > 0 ? "+" : "") +
               TwoPlaces(gain) + ")";
    }
    return text::FloatText(gun.GetUIAttribute(propertyType, -1, -1));
}

void GunInfoChild::Refresh() {
    if (!gunData) return;
    if (!CheckHasRopertyType()) {
        Owner().SetActive(false);
        return;
    }
    Owner().SetActive(true);
    const WeaponBaseData& gun = *gunData;
    isShowBar_ = true;
    time_ = fillTime;
    Fill(valueBar, 0);
    // Both bars share this scale: a value of 60 against a top of 150 fills 0.4. The second bar
    // stays empty until CheckPartsIsAllMax holds.
    const float top = gun.GetUIProperty(propertyType, true, false, false);
    curfillValue_ = Ratio(gun.GetUIProperty(propertyType, false, false, false), top);
    weapon_ui::SetText(valueTxt, ValueText());
    weapon_ui::Show(choiceObject, isShowNext);
    curNextFillValue_ = gun.CheckPartsIsAllMax() ? Ratio(gun.GetUIProperty(propertyType, false, false, true), top) : 0;
    Fill(nextValueBar, 0);
}

void GunInfoChild::OnUpdate() {
    if (!isShowBar_) return;
    if (time_ > 0) {
        time_ -= Time::Delta();
        // With fillTime 0.4 and 0.1 s left the share is 0.75, so a target of 0.4 is drawn at 0.3.
        // The clamp stops a long last frame from overshooting.
        const float share = fillTime > 0 ? 1 - std::max(time_, 0.0f) / fillTime : 1;
        Fill(valueBar, curfillValue_ * share);
        Fill(nextValueBar, curNextFillValue_ * share);
        if (time_ > 0) return;
    }
    isShowBar_ = false;
    time_ = 0;
    Fill(valueBar, curfillValue_);
    Fill(nextValueBar, curNextFillValue_);
}

}  // namespace mortwake
