/*
 * Lists the pet equipment and shows the chosen piece's values, costs and buttons for the current
 * pet. Show takes the pet from the pet page and hands it to PetSelect, which passes it to the
 * entries and chooses the first one. Taps come back through ChoiceEquip. Init has to run first,
 * because it fills the list that the other methods walk.
 */
#include "armoury/pet/pet_equiptment_panel.h"

#include <string>

#include "app/image_manager.h"
#include "app/next_value_child.h"
#include "app/ui_manager.h"
#include "armoury/pet/pet_equipment_child.h"
#include "armoury/pet/pet_page.h"
#include "armoury/role/role_page_kit.h"
#include "data/gear/pet_data.h"
#include "data/gear/pet_equipment_data.h"
#include "data/gear/pet_equipment_system.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/items/debris_data.h"
#include "data/items/debris_system.h"
#include "engine/core/describe.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(PetEquiptmentPanel, Component,
         FIELDS(petEquipmentPre, petEquipmentTran, upgradeBtn, upgradeType, upgradePriceTxt, buyBtn, buyType,
                buyPriceTxt, getBtn, equipBtn, timeChild, widthChild, valueChild),
         METHODS(UpgradeClick, EquipClick, GetClick, BuyClick));

using role_page::SetShown;

// Makes one entry per record, in list order, so the first record becomes the default choice.
// Calling it again would append the entries a second time.
void PetEquiptmentPanel::Init() {
    for (const auto& row : PetEquipmentSystem::GetList()) {
        PetEquipmentChild* prefab = petEquipmentPre.TryGet();
        SceneObject* copy = prefab ? Instantiate(prefab->Owner(), petEquipmentTran.TryGet()) : nullptr;
        if (!copy) return;
        copy->SetLocalPosition(Vec3(0));
        copy->SetLocalScale(Vec3(1));
        copy->SetName(row->name);
        PetEquipmentChild* entry = copy->GetComponent<PetEquipmentChild>();
        // The entry borrows the record, which remains owned by PetEquipmentSystem.
        entry->Init(row.get());
        copy->SetActive(true);
        petEquipments.emplace_back(entry);
    }
}

void PetEquiptmentPanel::Show(bool isOpen) {
    Owner().SetActive(isOpen);
    if (!isOpen) return;
    UIManager* pages = UIManager::Instance();
    // The pet is fetched on each opening, as it may have changed while the panel was closed.
    if (PetPage* page = pages ? pages->GetPage<PetPage>() : nullptr) PetSelect(page->curPetData);
}

void PetEquiptmentPanel::PetSelect(PetData* pet) {
    curPetData = pet;
    // The entries need the new pet before one is chosen, because OnChoice redraws them and the
    // worn mark compares against that pet.
    for (const auto& entry : petEquipments)
        if (PetEquipmentChild* child = entry.TryGet()) child->PetSelect(pet);
    // Any earlier choice is dropped in favour of the first entry, which also clears that entry's
    // new mark.
    if (!petEquipments.empty()) ChoiceEquip(petEquipments.front().TryGet());
    RefreshInfo();
    RefreshList();
}

void PetEquiptmentPanel::ChoiceEquip(PetEquipmentChild* child) {
    // Set first, since RefreshInfo at the end finds the record through it.
    curPetEquipment = Ref<PetEquipmentChild>(child);
    for (const auto& entry : petEquipments)
        if (PetEquipmentChild* each = entry.TryGet()) each->OnChoice(each == child);
    RefreshInfo();
}

PetEquipmentData* PetEquiptmentPanel::Chosen() const {
    PetEquipmentChild* child = curPetEquipment.TryGet();
    return child ? child->curData : nullptr;
}

void PetEquiptmentPanel::RefreshInfo() {
    PetEquipmentData* gear = Chosen();
    if (!gear) return;
    const std::string kind = text::EnumName(gear->type);
    // Level 0 stands for a piece not yet owned, so owning begins at level 1.
    const bool owned = gear->level > 0;
    const bool grows = owned && !gear->CheckIsMax();
    // The three value rows differ only in their widget, attribute and key ending, so one loop can
    // serve them all.
    struct Row {
        NextValueChild* child;
        PetEquipmentAttribute attribute;
        const char* suffix;
    };
    for (const Row& row : {Row{timeChild.TryGet(), PetEquipmentAttribute::Time, "_TIME"},
                           Row{widthChild.TryGet(), PetEquipmentAttribute::Width, "_WIDTH"},
                           Row{valueChild.TryGet(), PetEquipmentAttribute::Value, "_VALUE"}}) {
        if (!row.child) continue;
        const float now = gear->GetAttribute(row.attribute, false, false);
        // An attribute of 0 means this piece does not have it, and its row is hidden.
        row.child->Owner().SetActive(now != 0);
        // The key joins the type's name and the row's ending, so each type has its own wording for
        // time, width and value.
        row.child->SetName(kind + row.suffix);
        row.child->SetValue(text::FloatText(now));
        row.child->SetNext(grows, grows ? text::FloatText(gear->GetAttribute(row.attribute, true, false)) : "");
    }
    SetShown(upgradeBtn, grows);
    if (grows) {
        // The current level is the index for the next upgrade's cost: a level 1 piece pays entry
        // 1. The at() lookup throws past the end, so both price tables need an entry for every
        // level below the maximum.
        const size_t at = static_cast<size_t>(gear->level);
        if (Label* price = upgradePriceTxt.TryGet()) price->text = std::to_string(gear->upPriceNum.at(at));
        if (UiImage* icon = upgradeType.TryGet()) {
            if (ImageManager* images = ImageManager::Instance())
                icon->sprite = images->GetSprite(static_cast<ConsumeType>(gear->upPriceType.at(at)));
        }
    }
    // Offered only for an owned piece that the current pet does not already carry; without a pet,
    // any owned piece qualifies.
    SetShown(equipBtn, owned && !(curPetData && curPetData->weapon == gear->itemID));
    SetShown(getBtn, !owned);
    SetShown(buyBtn, !owned);
    if (!owned) {
        if (UiImage* icon = buyType.TryGet()) {
            const DebrisData* debris = DebrisSystem::GetData(gear->makeDebirsID);
            ImageManager* images = ImageManager::Instance();
            if (debris && images) icon->sprite = images->GetSprite(debris->icon);
        }
        // Shows the debris held against the debris needed: 4 held of 20 reads "4/20".
        if (Label* count = buyPriceTxt.TryGet())
            count->text =
                std::to_string(DebrisSystem::GetCount(gear->makeDebirsID)) + "/" + std::to_string(gear->makeDebirsNum);
    }
}

void PetEquiptmentPanel::RefreshList() {
    for (const auto& entry : petEquipments)
        if (PetEquipmentChild* child = entry.TryGet()) child->Refresh();
}

// Pays for the next level and raises it once the payment is confirmed.
void PetEquiptmentPanel::UpgradeClick() {
    PetEquipmentData* gear = Chosen();
    // Repeats the condition under which the button is shown, which also keeps the price index
    // below within the levels that can grow.
    if (!gear || gear->level <= 0 || gear->CheckIsMax()) return;
    const size_t at = static_cast<size_t>(gear->level);
    const auto currency = static_cast<ConsumeType>(gear->upPriceType.at(at));
    // A shortage is silent: nothing is shown and nothing changes.
    ConsumeDataSystem::ReduceData(currency, gear->upPriceNum.at(at), gear->itemID,
                                  {this, [this, gear](bool paid) {
                                       if (!paid) return;
                                       // Comes before the redraws, so that the new level, the next
                                       // price and a possible maximum are all read from the
                                       // changed record.
                                       gear->Upgrade();
                                       RefreshList();
                                       RefreshInfo();
                                       if (UIManager* pages = UIManager::Instance()) pages->RefreshTopBar();
                                   }});
}

void PetEquiptmentPanel::EquipClick() {
    PetEquipmentData* gear = Chosen();
    // Equipping needs both sides: a chosen piece and a pet to carry it.
    if (!gear || !curPetData) return;
    gear->equip(curPetData->itemID);
    // The whole list is redrawn, because the worn mark has to leave the previous piece as well as
    // appear on this one. RefreshInfo then updates the equip button.
    RefreshList();
    RefreshInfo();
}

}  // namespace mortwake
