/*
 * Builds one grid entry for each equipment record, then keeps the page in step with the player's
 * data as slots and pieces are chosen. Choosing a slot runs from ShowItems through SelectEquipItem
 * and SelectItem to RefreshInfo, which redraws the values and buttons. The state shared by these
 * steps is curEquipmentItem: the click handlers work on the piece behind it. Init has to come
 * before Show, because the later steps walk the entry list it fills. Buying and upgrading change
 * data only in the payment callback, then redraw with Refresh.
 */
#include "armoury/equipment/equipment_page.h"

#include <string>

#include "app/choice_tag.h"
#include "app/game_audio_manager.h"
#include "app/image_manager.h"
#include "app/language_manager.h"
#include "app/next_value_child.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "armoury/equipment/equipment_attribute_info.h"
#include "armoury/equipment/equipment_item.h"
#include "armoury/equipment/equipment_tag.h"
#include "armoury/role/role_page_kit.h"
#include "armoury/ui_scenes_control.h"
#include "armoury/weapon/achieve_path_pop.h"
#include "data/gear/equipment_data.h"
#include "data/gear/equipment_data_system.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/items/debris_system.h"
#include "data/items/item_base_data_manage.h"
#include "data/player/player_data.h"
#include "data/player/player_data_system.h"
#include "data/recorder_keys.h"
#include "engine/core/describe.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "sdk/manager/sdk_manager.h"

namespace mortwake {

DESCRIBE(EquipmentPage, GamePage,
         FIELDS(equipListTran, equipmentItemPre, info, typeTags, equipTags, upgradePriceType, upDebrisType,
                buyPriceType, upgradePriceNum, upDebrisNum, buyPriceNum, upgradeBtn, equipBtn, getBtn, buyBtn, AdsBtn,
                upgradeBtnTxt, equipBtnTxt, getBtnTxt, buyBtnTxt, AdsBtnTxt, AdstimeTxt, equipmentName, level, timeObj,
                timeTxt, upgradeingTxt, hpAddValue, propertyValue, spValue, ImageObj, woman, man, vest, glove, gaiter,
                shoes, equipBtnSpr, colors),
         METHODS(BuyClick, UpgradeClick, EquipClick, GetClick, ADSClick));

using role_page::PlaySound;
using role_page::SetShown;

namespace {

/// Seconds of one fade of a blinking body part; it fades out and back in, for ever.
constexpr float kBlinkSeconds = 0.5f;

// Reads a table by index and gives a default value outside it, so callers may ask for level + 1 or
// star - 1 without a range check. With the table {10, 20}, index 1 gives 20, while 2 and -1 both
// give 0.
template <typename T>
T At(const std::vector<T>& values, int index) {
    return index >= 0 && index < static_cast<int>(values.size()) ? values[static_cast<size_t>(index)] : T{};
}

std::shared_ptr<Sprite> IconOf(int itemID) {
    return ItemBaseDataManage::GetIcon(itemID);
}

// Labels take finished text, such as a count or a price. SetKey is the counterpart for UIText,
// which is given a key instead.
void SetText(const Ref<Label>& label, const std::string& shown) {
    if (Label* target = label.TryGet()) target->text = shown;
}

void SetKey(const Ref<UIText>& label, std::string_view key) {
    if (UIText* target = label.TryGet()) target->SetText(key);
}

void SetSprite(const Ref<UiImage>& image, std::shared_ptr<Sprite> sprite) {
    if (UiImage* target = image.TryGet()) target->sprite = std::move(sprite);
}

/// Blinks every picture of one body part, or hides them.
void SetImage(const std::vector<Ref<UiImage>>& list, bool isShow) {
    for (const auto& entry : list) {
        UiImage* image = entry.TryGet();
        if (!image) continue;
        image->Owner().SetActive(isShow);
        // The fade loops for ever, so the old one has to be ended before another starts, or two
        // would drive the same alpha. It is also ended for a part being hidden, which leaves no
        // endless tween on a picture nobody sees.
        Tween::KillTweensOf(*image);
        if (!isShow) continue;
        // A killed fade can leave the alpha anywhere between 0 and 1. Starting from 1 gives each
        // blink the same full range: half a second out and half a second back.
        image->color.a = 1;
        Tween::Fade(Ref<IColorTarget>(image), 0, kBlinkSeconds)
            .SetLoops(Tween::kForever, Tween::LoopType::Yoyo)
            .SetEase(Ease::InQuad);
    }
}

}  // namespace

// Fills the grid and wires the tabs and slot tags. Entries are appended to equipmentList without
// clearing it, so a second call would add every piece again.
void EquipmentPage::Init() {
    GamePage::Init();
    for (const auto& row : EquipmentDataSystem::GetList()) {
        EquipmentItem* prefab = equipmentItemPre.TryGet();
        SceneObject* copy = prefab ? Instantiate(prefab->Owner(), equipListTran.TryGet()) : nullptr;
        // Without a template no further copy can succeed, so only the grid loop ends; the tabs,
        // tags and button captions below are still set up.
        if (!copy) break;
        copy->SetLocalPosition(Vec3(0));
        copy->SetLocalScale(Vec3(1));
        copy->SetName(row->name);  // so that a tap, a lesson or a bot finds a piece by its name
        copy->SetActive(true);
        EquipmentItem* item = copy->GetComponent<EquipmentItem>();
        // The entry gets a bare pointer to the record, which stays owned by the
        // EquipmentDataSystem list, so the records have to outlive the entries. SelectItem goes
        // along as the callback.
        item->Init(row.get(), {this, &EquipmentPage::SelectItem});
        equipmentList.emplace_back(item);
    }
    for (size_t i = 0; i < typeTags.size(); ++i) {
        ChoiceTag* tab = typeTags[i].TryGet();
        if (!tab) continue;
        // Slot values start at 1 while the tabs are counted from 0, so tab 0 opens slot 1 and tab
        // 3 opens slot 4. ShowItems uses the same offset in reverse to mark the tab.
        const auto slot = static_cast<EquipmentType>(i + 1);
        if (UIText* caption = tab->itemName.TryGet()) caption->SetText(text::EnumName(slot));
        // The slot is captured by value, so each tab keeps its own number after the loop has moved
        // on.
        tab->SetChoiceEvent({this, [this, slot] {
                                 PlaySound(UIEffect::Click);
                                 ShowItems(slot);
                             }});
    }
    for (size_t i = 0; i < equipTags.size(); ++i)
        if (EquipmentTag* tag = equipTags[i].TryGet()) tag->Init(static_cast<EquipmentType>(i + 1));
    SetKey(upgradeingTxt, "UPGRADING");
    SetKey(getBtnTxt, "GET");
    SetKey(upgradeBtnTxt, "UPGRADE");
    SetKey(buyBtnTxt, "BUY");
    SetKey(AdsBtnTxt, "ADS_WITH_SKIP");
}

void EquipmentPage::Show() {
    // Tested before GamePage::Show, so it sees the page as it was before this call: the
    // interstitial is asked for only when the page was not already visible. Nothing waits for its
    // result.
    if (!Owner().ActiveInHierarchy()) {
        if (SDKManager* sdk = SDKManager::Instance()) sdk->ShowADS(kInterstitial, {});
    }
    GamePage::Show();
    if (UIScenesControl* scenes = UIScenesControl::Instance()) scenes->SetScenes(UIScenesType::None);
    const bool isWoman = PlayerDataSystem::Player().roleID == ConstData::WOMAN_ROLE_ID;
    SetShown(woman, isWoman);
    SetShown(man, !isWoman);
    // The page opens on the vest slot whichever slot was viewed last. ShowItems leaves the summary
    // and the contents of the slot tags alone, so Refresh follows to bring those up to date.
    ShowItems(EquipmentType::VEST);
    Refresh();
}

// Switches the whole page to one slot. The entries must be shown or hidden before PadGrid and
// SelectEquipItem run, since the number of blanks and the fallback choice both depend on which
// entries are active.
void EquipmentPage::ShowItems(EquipmentType type) {
    SetImage(glove, type == EquipmentType::GLOVE);
    SetImage(gaiter, type == EquipmentType::GAITER);
    SetImage(shoes, type == EquipmentType::SHOES);
    SetImage(vest, type == EquipmentType::VEST);
    for (const auto& entry : equipTags)
        if (EquipmentTag* tag = entry.TryGet()) tag->SetChoice(tag->type == type);
    int shown = 0;
    for (const auto& entry : equipmentList) {
        EquipmentItem* item = entry.TryGet();
        if (!item) continue;
        item->Show(type);
        // Counts what the entry decided for itself in Show, so the padding follows the entries
        // actually on display and not the number of records of that type.
        if (item->Owner().ActiveSelf()) ++shown;
    }
    PadGrid(shown);
    for (size_t i = 0; i < typeTags.size(); ++i)
        if (ChoiceTag* tab = typeTags[i].TryGet()) tab->SetIsOn(static_cast<int>(type) == static_cast<int>(i) + 1);
    SelectEquipItem(type);
}

int EquipmentPage::EmptyCells(int shown) {
    // With 5 pieces the minimum decides: 12 - 5 = 7 blanks. With 13 the last row holds 13 % 3 = 1
    // piece and needs 2 more. With 12 the inner part gives 3 - 0 = 3, and the outer remainder
    // turns that into 0 so that no empty row is added.
    return shown < kMinCells ? kMinCells - shown : (kColumns - shown % kColumns) % kColumns;
}

// Keeps the blank cells as a pool: all are hidden first, then as many as needed are shown again,
// and new ones are made only when the pool is too small. Going from 4 blanks to 7 reuses 4 and
// makes 3.
void EquipmentPage::PadGrid(int shown) {
    const int cells = EmptyCells(shown);
    for (const auto& entry : emptyImgs) SetShown(entry, false);
    for (int i = 0; i < cells; ++i) {
        if (i >= static_cast<int>(emptyImgs.size())) {
            SceneObject* made = ImageObj ? Instantiate(*ImageObj, equipListTran.TryGet()) : nullptr;
            // Cells shown so far stay, and the grid simply ends up with fewer blanks. On success
            // the new cell lands at index i, because the pool grows by one exactly when i reaches
            // its size.
            if (!made) return;
            made->SetLocalPosition(Vec3(0));
            made->SetLocalScale(Vec3(1));
            emptyImgs.emplace_back(made);
        }
        SceneObject* cell = emptyImgs[static_cast<size_t>(i)].TryGet();
        if (!cell) continue;
        cell->SetActive(true);
        // Blanks share their parent with the piece entries, so they are moved to the end to keep
        // them behind the pieces, including cells left over from an earlier slot.
        cell->SetAsLastSibling();
    }
}

// Prefers the piece worn in this slot and falls back to the first visible entry. If neither
// exists, SelectItem is not called and the earlier selection stands.
void EquipmentPage::SelectEquipItem(EquipmentType type) {
    EquipmentItem* chosen = nullptr;
    for (const auto& entry : equipmentList) {
        EquipmentItem* item = entry.TryGet();
        if (item && item->curData && item->curData->type == type && item->curData->CheckIsEquip()) {
            chosen = item;
            break;
        }
    }
    for (const auto& entry : equipmentList) {
        // Checked at the top of each pass, so this loop does nothing when a worn piece was found
        // and stops right after its own first hit.
        if (chosen) break;
        EquipmentItem* item = entry.TryGet();
        if (item && item->Owner().ActiveSelf()) chosen = item;
    }
    if (chosen) SelectItem(chosen);
}

void EquipmentPage::SelectItem(EquipmentItem* item) {
    for (const auto& entry : equipmentList)
        if (EquipmentItem* each = entry.TryGet()) each->OnSelect(each == item);
    // Has to be set before RefreshInfo, which finds the piece through this reference.
    curEquipmentItem = Ref<EquipmentItem>(item);
    RefreshInfo();
}

// Gives null when nothing is selected or the selected entry is gone. Callers test for that before
// using the piece.
EquipmentData* EquipmentPage::Chosen() const {
    EquipmentItem* item = curEquipmentItem.TryGet();
    return item ? item->curData : nullptr;
}

void EquipmentPage::RefreshInfo() {
    EquipmentData* piece = Chosen();
    if (!piece) return;
    ShowValues(*piece);
    ShowButtons(*piece);
}

void EquipmentPage::ShowValues(const EquipmentData& piece) {
    // The saved level is the index into the value tables: at saved level 2 a row shows entry 2 as
    // its value and entry 3 as the next one.
    const int at = piece.saveData.level;
    // A locked piece shows its starting values alone, and a piece at its maximum has no further
    // entry to announce.
    const bool hasNext = !piece.CheckIsMax() && piece.saveData.state != EquipmentDataState::Lock;
    for (const Ref<NextValueChild>* row : {&hpAddValue, &propertyValue, &spValue})
        if (NextValueChild* child = row->TryGet()) child->SetColor(piece.star);
    if (UIText* name = equipmentName.TryGet()) {
        name->SetText(piece.name);
        // Stars count from 1 and colours from 0, so a 3-star piece takes entry 2. With no colours
        // set, the name keeps the colour it has.
        if (!colors.empty()) name->SetColor(At(colors, piece.star - 1));
    }
    if (NextValueChild* row = hpAddValue.TryGet()) {
        row->SetName("HPPointAdd");
        row->SetValue("+" + std::to_string(At(piece.hpAddPoint, at)));
        row->SetNext(hasNext, hasNext ? "+" + std::to_string(At(piece.hpAddPoint, at + 1)) : "");
    }
    if (NextValueChild* row = propertyValue.TryGet()) {
        row->SetName(text::EnumName(piece.propertyType));
        row->SetValue(role_page::BonusText(At(piece.propertyValue, at), piece.isPrecent));
        row->SetNext(hasNext, hasNext ? role_page::BonusText(At(piece.propertyValue, at + 1), piece.isPrecent) : "");
    }
    if (NextValueChild* row = spValue.TryGet()) {
        // Pieces without a special function hide the whole row, so its texts are left unset until
        // a piece that has one is selected.
        const bool shown = piece.functionType != EquipFunctionType::None;
        row->Owner().SetActive(shown);
        if (shown) {
            row->SetName(text::EnumName(piece.functionType));
            row->SetValue(role_page::BonusText(At(piece.functionValue, at), piece.spIsPrecent));
            row->SetNext(hasNext,
                         hasNext ? role_page::BonusText(At(piece.functionValue, at + 1), piece.spIsPrecent) : "");
        }
    }
}

// Derives the buttons from the saved state. A locked piece offers buying, a normal one below its
// maximum offers upgrading, and an upgrading one shows either the advert button or the waiting
// time. Wearing is offered in any state but locked.
void EquipmentPage::ShowButtons(const EquipmentData& piece) {
    const int at = piece.saveData.level;
    const EquipmentDataState state = piece.saveData.state;
    ImageManager* images = ImageManager::Instance();
    auto currency = [images](int id) { return images ? images->GetSprite(static_cast<ConsumeType>(id)) : nullptr; };
    SetShown(buyBtn, state == EquipmentDataState::Lock);
    SetShown(getBtn, false);
    if (state == EquipmentDataState::Lock) {
        // Entry 0 of the price tables is what unlocking costs. BuyClick reads the same entry, so
        // the price shown and the price charged must be changed together.
        SetSprite(buyPriceType, currency(At(piece.upPriceType, 0)));
        SetText(buyPriceNum, std::to_string(At(piece.upPriceNum, 0)));
        SetShown(upgradeBtn, false);
        SetShown(level, false);
    } else {
        // The level reads one above the saved one, as the slot tags do; an upgrading piece shows its own too.
        SetShown(level, true);
        SetText(level, LanguageManager::Translate("LV") + ":" + std::to_string(at + 1));
    }
    const bool canUpgrade = state == EquipmentDataState::Normal && !piece.CheckIsMax();
    SetShown(upgradeBtn, canUpgrade);
    if (canUpgrade) {
        // The price and debris tables are read at the saved level, just as UpgradeClick reads
        // them. Owning 3 debris where 10 are needed shows as "3/10".
        const int debris = At(piece.upDebrisID, at);
        SetSprite(upDebrisType, IconOf(debris));
        SetText(upDebrisNum,
                std::to_string(DebrisSystem::GetCount(debris)) + "/" + std::to_string(At(piece.upDebreisCount, at)));
        SetSprite(upgradePriceType, currency(At(piece.upPriceType, at)));
        SetText(upgradePriceNum, std::to_string(At(piece.upPriceNum, at)));
    }
    isUpgrade = state == EquipmentDataState::Upgrading;
    if (isUpgrade) {
        SDKManager* sdk = SDKManager::Instance();
        // The advert button needs at least one skip advert left; otherwise, or without an SDK
        // manager, the plain timer takes its place.
        const bool advert = sdk && sdk->GetADSNum(kSkipAdvert) >= 1;
        SetShown(AdsBtn, advert);
        SetShown(timeObj, !advert);
        // Has to follow the two SetShown calls, because TimeRefresh writes only to labels that are
        // visible at that moment.
        TimeRefresh();
    } else {
        SetShown(timeObj, false);
        SetShown(AdsBtn, false);
    }
    SetShown(equipBtn, state != EquipmentDataState::Lock);
    if (state != EquipmentDataState::Lock) {
        const bool worn = piece.CheckIsEquip();
        SetKey(equipBtnTxt, worn ? "EQUIPED" : "EQUIP");
        if (Button* button = equipBtn.TryGet(); button && equipBtnSpr.size() > 1) {
            if (auto* image = button->Owner().GetComponent<UiImage>()) image->sprite = equipBtnSpr[worn ? 0 : 1];
        }
    }
}

// Redraws everything from the current data while keeping the chosen slot and piece. It does not
// recount the grid, which is the work of ShowItems.
void EquipmentPage::Refresh() {
    GamePage::Refresh();
    if (EquipmentAttributeInfo* summary = info.TryGet()) summary->Refresh();
    RefreshInfo();
    RefreshItems();
    RefreshTags();
}

void EquipmentPage::RefreshItems() {
    for (const auto& entry : equipmentList)
        if (EquipmentItem* item = entry.TryGet()) item->Refresh();
}

void EquipmentPage::RefreshTags() {
    for (const auto& entry : equipTags)
        if (EquipmentTag* tag = entry.TryGet()) tag->Refresh();
}

// Writes the chosen entry's time into whichever of the two time labels is visible. They sit on
// different buttons' states, so hidden ones are skipped.
void EquipmentPage::TimeRefresh() {
    EquipmentItem* item = curEquipmentItem.TryGet();
    if (!item) return;
    if (Label* label = timeTxt.TryGet(); label && label->Owner().ActiveInHierarchy()) label->text = item->GetTime();
    if (Label* label = AdstimeTxt.TryGet(); label && label->Owner().ActiveInHierarchy()) label->text = item->GetTime();
}

void EquipmentPage::OnTranslate() {
    GamePage::OnTranslate();
    // Texts such as the level are put together here from translated parts, so they have to be
    // built again in the new language.
    Refresh();
}

// Pays for the chosen locked piece and unlocks it once the payment is confirmed. Relies on
// ShowButtons to offer the button only while the piece is locked.
void EquipmentPage::BuyClick() {
    PlaySound(UIEffect::Click);
    EquipmentData* piece = Chosen();
    if (!piece) return;
    const auto type = static_cast<ConsumeType>(At(piece->upPriceType, 0));
    const int price = At(piece->upPriceNum, 0);
    // The piece and its price are captured now, so the answer applies to the piece that was paid
    // for even if another has been selected by then.
    ConsumeDataSystem::ReduceData(type, price, piece->itemID,
                                  {this, [this, piece, type, price](bool paid) {
                                       UIManager* pages = UIManager::Instance();
                                       if (!paid) {
                                           if (pages)
                                               pages->ShowLackOfMoney(type, price, {}, {this, [this] { Refresh(); }});
                                           return;
                                       }
                                       // Unlocking comes before the redraws, which read the
                                       // piece's state to swap the buy button for the others.
                                       piece->UnlockEquipment();
                                       if (pages) pages->RefreshTopBar();
                                       Refresh();
                                   }});
}

// Checks debris first and money second, and takes the debris only after the money has been paid,
// so a failed payment leaves both the debris and the level unchanged.
void EquipmentPage::UpgradeClick() {
    PlaySound(UIEffect::Click);
    EquipmentData* piece = Chosen();
    if (!piece) return;
    // Level, costs and debris are read before paying, because Upgrade may change the saved data
    // that these lookups depend on.
    const int at = piece->saveData.level;
    const int debris = At(piece->upDebrisID, at);
    const int debrisCount = At(piece->upDebreisCount, at);
    UIManager* pages = UIManager::Instance();
    if (DebrisSystem::GetCount(debris) < debrisCount) {
        if (pages) pages->ShowLackOfDebris(debris);
        return;
    }
    const auto type = static_cast<ConsumeType>(At(piece->upPriceType, at));
    const int price = At(piece->upPriceNum, at);
    ConsumeDataSystem::ReduceData(type, price, piece->itemID,
                                  {this, [this, piece, type, price, debris, debrisCount](bool paid) {
                                       UIManager* pages = UIManager::Instance();
                                       if (!paid) {
                                           if (pages) pages->ShowLackOfMoney(type, price);
                                           return;
                                       }
                                       DebrisSystem::ReduceData(debris, debrisCount);
                                       piece->Upgrade();
                                       if (pages) pages->RefreshTopBar();
                                       Refresh();
                                       TimeRefresh();
                                   }});
}

// Passes the slot number together with the item. The button stays available for a worn piece too,
// so ChangeEquipment can be called with the piece already in place.
void EquipmentPage::EquipClick() {
    PlaySound(UIEffect::Click);
    EquipmentData* piece = Chosen();
    if (!piece) return;
    PlayerDataSystem::Player().ChangeEquipment(static_cast<int>(piece->type), piece->itemID);
    Refresh();
}

void EquipmentPage::GetClick() {
    PlaySound(UIEffect::Click);
    EquipmentData* piece = Chosen();
    UIManager* pages = UIManager::Instance();
    if (!piece || !pages) return;
    // The pop-up has to be open first, since ShowPage returns the object that takes the paths.
    if (AchievePathPop* pop = pages->ShowPage<AchievePathPop>()) pop->SetPaths(piece->achieveApproach);
}

void EquipmentPage::ADSClick() {
    PlaySound(UIEffect::Click);
    SDKManager* sdk = SDKManager::Instance();
    if (!sdk) return;
    // The wait ends only if the advert was watched to the callback's satisfaction; otherwise a tip
    // is shown and the upgrade goes on. The entry is looked up when the answer arrives, and
    // nothing happens if it is gone.
    sdk->ShowADS(kSkipAdvert, {this, [this](bool watched) {
                                   if (!watched) {
                                       if (UIManager* pages = UIManager::Instance()) pages->ShowTip("WATCH_FAILED");
                                       return;
                                   }
                                   if (EquipmentItem* item = curEquipmentItem.TryGet()) item->UpgradeSuccess();
                               }});
}

}  // namespace mortwake
