/*
 * Gives tests named numbers taken from the running game, and lets some of them be set. Each name
 * is an entry of one static table that holds a reader, sometimes a writer, and the help text; the
 * public functions look the entry up, wrap the caller's words in a Reading and run the entry's
 * function on it. Those functions go straight to the data systems, the open pages or the battle's
 * player, so a value is as fresh as the call. Failures travel through the Reading: a helper
 * records the reason, the function still returns some filler number, and the public function
 * discards it once Ok() is false.
 */
#include "driver/game_values.h"

#include <algorithm>
#include <charconv>
#include <functional>

#include "app/ui_manager.h"
#include "battle/game_scene.h"
#include "battle/player.h"
#include "battle/weapon_base.h"
#include "data/activity/periodic_activities_data_system.h"
#include "data/data_encryption_manager.h"
#include "data/gear/equipment_data_system.h"
#include "data/gear/pet_data_system.h"
#include "data/gear/pet_equipment_system.h"
#include "data/items/consume_data_system.h"
#include "data/items/debris_system.h"
#include "data/items/item_base_data_manage.h"
#include "data/player/player_data_system.h"
#include "data/recorder_keys.h"
#include "data/role/role_facade_system.h"
#include "data/role/role_system.h"
#include "data/role/talent_system.h"
#include "data/stages/stage_data_system.h"
#include "data/store/box_data_manager.h"
#include "data/store/random_store_data.h"
#include "data/store/store_data.h"
#include "data/store/store_data_system.h"
#include "data/task/daily_task_data.h"
#include "data/task/daily_task_data_system.h"
#include "data/weapon/weapon_data_system.h"
#include "data/weapon/weapon_part_data.h"
#include "data/weapon/weapon_parts_system.h"
#include "data/weapon/weapon_refit_data_system.h"
#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "menu/rewards/luck_pop.h"
#include "menu/store/card_reward_item.h"
#include "menu/store/goods_item.h"
#include "menu/store/open_box_page.h"
#include "menu/store/open_gold_box_page.h"
#include "menu/store/store_page.h"

namespace mortwake {
namespace {

using Words = std::vector<std::string>;

/// Reads words into ids and finds rows; the first failure keeps its reason and the value comes out as nothing.
class Reading {
public:
    // Keeps a reference to the words and the bare error pointer, so both must outlive the Reading,
    // and the pointer must not be null because Fail writes through it unchecked.
    Reading(const Words& words, std::string* error) : words_(words), error_(error) {}

    // Parses the whole word as a decimal int. Stopping early counts as failure, so "12" gives 12
    // while "12x", an empty word or a number too big for an int is refused. The number returned
    // after a failure means nothing; Ok() tells whether to use it.
    int Id(size_t index) {
        int value = 0;
        const std::string& word = words_.at(index);
        auto [end, failed] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (failed != std::errc() || end != word.data() + word.size()) Fail(fmt::format("\"{}\" is no id", word));
        return value;
    }

    const std::string& Word(size_t index) const { return words_.at(index); }

    // Passes the row straight through, so a lookup and its error report fit in one expression.
    // `index` only picks the word quoted in the message and `table` the kind of row. The caller
    // must still handle nullptr.
    template <typename Row>
    Row* Found(Row* row, size_t index, std::string_view table) {
        if (!row && ok_) Fail(fmt::format("no {} row {}", table, words_.at(index)));
        return row;
    }

    // The first reason wins, because later failures are usually its consequences. With the word
    // "abc", Id reports that it is no id, and the failed row lookup that follows cannot replace
    // that message.
    void Fail(std::string why) {
        if (!ok_) return;
        ok_ = false;
        *error_ = std::move(why);
    }
    // Once false it stays false for the life of the Reading, so one check at the end covers every
    // step before it.
    bool Ok() const { return ok_; }

private:
    const Words& words_;
    std::string* error_;
    bool ok_ = true;
};

using Reader = std::function<double(Reading&)>;
using Writer = std::function<void(Reading&, int value)>;

// One named value. Readers all return double so that counts, flags, enum states and fractional
// factors share one signature; flags come out as 0 or 1.
struct Entry {
    const char* name;
    const char* takes;  ///< The words after the name, for the help.
    // Exact number of words the name needs. Read compares it before calling the reader, which is
    // what lets readers index their words directly.
    int arguments;
    Reader read;
    const char* means;
    // Left empty for a value that can only be read; Settable, Write and Describe all test it for
    // that.
    Writer write = {};
};

/// Sets a balance as the save holds it, without the pay-outs (achievements) that earning it would count.
void SetBalance(Reading& reading, int id, int value) {
    ConsumeData* row = reading.Found(ConsumeDataSystem::GetData(id), 0, "consumable");
    if (!row) return;
    // The number goes directly into the row's save data and Save() follows, so the change does not
    // pass through the calls the game uses to earn or spend.
    row->saveData.totalNum = value;
    row->Save();
}

// Matches the word exactly, case included: "Barrel" is found, "barrel" is not.
WeaponPartType PartType(Reading& reading, const std::string& word) {
    static constexpr std::pair<std::string_view, WeaponPartType> kNames[] = {
        {"Bullet", WeaponPartType::Bullet},
        {"Muzzle", WeaponPartType::Muzzle},
        {"BulletClips", WeaponPartType::BulletClips},
        {"Barrel", WeaponPartType::Barrel},
        {"Butt", WeaponPartType::Butt},
        {"Mirror", WeaponPartType::Mirror}};
    for (auto [name, type] : kNames) {
        if (word == name) return type;
    }
    reading.Fail(fmt::format("no gun part is named \"{}\"", word));
    // Only a filler so that something can be returned. Part checks Ok() before it uses the type,
    // otherwise a misspelt name would read or change the Bullet part.
    return WeaponPartType::Bullet;
}

double Balance(ConsumeType type) {
    return ConsumeDataSystem::GetCount(type);
}

/// What is held of a consumable or a debris item.
double Held(int id) {
    // Only debris is looked up apart. Any other id is cast to a consumable type, so this is meant
    // for ids already known to be one or the other.
    if (ItemBaseDataManage::KindOf(id) == ItemBaseType::Debris) return DebrisSystem::GetCount(id);
    return ConsumeDataSystem::GetCount(static_cast<ConsumeType>(id));
}

/// Items a box card can give that "held" and "cards" count: every one the box table names but diamonds, which buy
/// boxes, and whole guns.
bool CountedCardItem(int id) {
    const ItemBaseType kind = ItemBaseDataManage::KindOf(id);
    if (kind == ItemBaseType::Debris) return true;
    // A box bought with diamonds lowers that balance, so counting it would upset a comparison of
    // "held" before and after an opening with what "cards" shows.
    return kind == ItemBaseType::Consumable && id != static_cast<int>(ConsumeType::Diamond);
}

/// The box opening page on screen, gold or not.
BoxOpeningPage* ShownBoxPage(Reading& reading) {
    UIManager* pages = UIManager::Instance();
    BoxOpeningPage* shown = nullptr;
    if (pages) {
        // Both pages are asked in turn. If both say they are shown, the plain page wins, since it
        // is tested last.
        if (auto* gold = pages->GetPage<OpenGoldBoxPage>(false); gold && gold->IsShown()) shown = gold;
        if (auto* plain = pages->GetPage<OpenBoxPage>(false); plain && plain->IsShown()) shown = plain;
    }
    if (!shown) reading.Fail("no box opening page is shown");
    return shown;
}

/// The sum of what the dealt cards of the shown box page say they give, by their count labels ("X1500").
double DealtCards(Reading& reading) {
    BoxOpeningPage* page = ShownBoxPage(reading);
    if (!page) return 0;
    double sum = 0;
    for (const Ref<CardRewardItem>& ref : page->cards) {
        CardRewardItem* card = ref.TryGet();
        // Skips empty references, cards that are switched off and items that "held" leaves out as
        // well. Both sums must use the same filter, or they could not be compared.
        if (!card || !card->Owner().ActiveSelf() || !CountedCardItem(card->Id())) continue;
        const Label* count = card->count.TryGet();
        const std::string shown = count ? count->text : std::string();
        // Starts at the first digit and reads up to the first character that is not one: for
        // "X1500" the digits begin at position 1 and 1500 is added. A label that is missing or has
        // no digits adds 0.
        const size_t digits = shown.find_first_of("0123456789");
        int value = 0;
        if (digits != std::string::npos) std::from_chars(shown.data() + digits, shown.data() + shown.size(), value);
        sum += value;
    }
    return sum;
}

/// The sum of what is held of every item that "cards" counts.
double HeldCardItems() {
    std::vector<int> ids;
    for (const auto& row : BoxDataManager::BoxDatas()) {
        // Several box rows may give the same item. Each id is kept once, or its holding would be
        // added again for every row: 300 coins named by two rows must count 300, not 600.
        if (CountedCardItem(row->ItemID) && std::ranges::find(ids, row->ItemID) == ids.end())
            ids.push_back(row->ItemID);
    }
    double sum = 0;
    for (int id : ids) sum += Held(id);
    return sum;
}

/// The exchange's good shown Nth (words[0], from 1) on the store page, as the path "Goods/Pre#N" picks it.
RandomStoreData* Good(Reading& reading) {
    const int wanted = reading.Id(0);
    UIManager* pages = UIManager::Instance();
    StorePage* store = pages ? pages->GetPage<StorePage>(false) : nullptr;
    SceneObject* list = store ? store->Owner().Find("Panels/Random/Goods") : nullptr;
    // Walks the children in order and stops at the wanted good. A `wanted` of 0 or less matches
    // nothing, as `seen` is already 1 at the first candidate, and ends in the failure below.
    for (int i = 0, seen = 0; list && i < list->ChildCount(); ++i) {
        SceneObject* child = list->Child(i);
        // The order of the tests matters: `seen` goes up only for an active child named "Pre".
        // With the children hidden Pre, Pre, Title, Pre, the good numbered 2 is the fourth child.
        if (child->Name() != "Pre" || !child->ActiveSelf() || ++seen != wanted) continue;
        GoodsItem* good = child->GetComponent<GoodsItem>();
        // A matching child without a good's data does not end the loop, but the count has then
        // passed `wanted`, so no other child is taken in its place.
        if (good && good->curRandomData) return good->curRandomData;
    }
    if (reading.Ok()) reading.Fail(fmt::format("the exchange shows no good {}", wanted));
    return nullptr;
}

/// The lucky wheel page, made or not.
LuckPop* Wheel(Reading& reading) {
    UIManager* pages = UIManager::Instance();
    LuckPop* wheel = pages ? pages->GetPage<LuckPop>(false) : nullptr;
    if (!wheel) reading.Fail("the lucky wheel has not been opened");
    return wheel;
}

WeaponBaseData* Gun(Reading& reading) {
    // If the word is no number, the lookup still runs but its missing row adds no second message;
    // callers test the pointer before using it.
    return reading.Found(WeaponDataSystem::GetData(reading.Id(0)), 0, "weapon");
}

/// The player of the battle being played, or nothing with the reason.
Player* BattlePlayer(Reading& reading) {
    GameScene* scene = GameScene::Self();
    // No scene and a scene whose player reference is empty are treated alike, so callers get a
    // single reason for both.
    Player* player = scene ? scene->player.TryGet() : nullptr;
    if (!player) reading.Fail("no battle is being played");
    return player;
}

/// The gun the battle's player holds in slot words[0] (0 first, 1 second).
WeaponBase* BattleGun(Reading& reading) {
    int slot = reading.Id(0);
    Player* player = BattlePlayer(reading);
    if (!player) return nullptr;
    // The bounds are checked before at(), which would throw on a bad slot instead of giving the
    // script a reason.
    if (slot < 0 || slot >= static_cast<int>(player->equipWeapon.size())) {
        reading.Fail(fmt::format("the player has no gun slot {}", slot));
        return nullptr;
    }
    WeaponBase* gun = player->equipWeapon.at(slot).TryGet();
    // A slot that exists but is empty fails too, so a reader never reports the 0 of a missing gun
    // as that gun's damage or pace.
    if (!gun) reading.Fail(fmt::format("the player holds no gun in slot {}", slot));
    return gun;
}

/// The part of type words[1] of gun words[0].
WeaponPartData* Part(Reading& reading) {
    int gun = reading.Id(0);
    WeaponPartType type = PartType(reading, reading.Word(1));
    // Stops here when either the gun id or the part name was bad. Going on would look up a part
    // the caller never named, and the writer of "gun.part" would then save a level into it.
    if (!reading.Ok()) return nullptr;
    WeaponPartData* part = WeaponPartsSystem::GetData(gun, type);
    if (!part) reading.Fail(fmt::format("gun {} has no {} part", gun, reading.Word(1)));
    return part;
}

/// The readers, by name. Guns, parts and pieces are named by item id.
const std::vector<Entry>& Table() {
    // Built on the first call and never changed afterwards, so pointers to its entries stay valid
    // until the program ends. The functions capture nothing and take all they need from the
    // Reading. The order here is the order of the help text.
    static const std::vector<Entry> table = {
        {"coins", "", 0, [](Reading&) { return Balance(ConsumeType::Coin); }, "coins held",
         [](Reading& r, int value) { SetBalance(r, static_cast<int>(ConsumeType::Coin), value); }},
        {"diamonds", "", 0, [](Reading&) { return Balance(ConsumeType::Diamond); }, "diamonds held",
         [](Reading& r, int value) { SetBalance(r, static_cast<int>(ConsumeType::Diamond), value); }},
        {"dna", "", 0, [](Reading&) { return Balance(ConsumeType::DNA); }, "DNA held",
         [](Reading& r, int value) { SetBalance(r, static_cast<int>(ConsumeType::DNA), value); }},
        {"stage", "", 0, [](Reading&) -> double { return PlayerDataSystem::Player().passStageID; },
         "the story stage to play next",
         [](Reading& r, int value) {
             // The target stage must have a row before any progress is touched; an unknown stage
             // leaves the player where they were.
             if (!r.Found(StageDataSystem::GetData(value), 0, "stage")) return;
             StageDataSystem::PassToMission(value);
         }},
        {"count", "ID", 1,
         [](Reading& r) -> double {
             int id = r.Id(0);
             if (ItemBaseDataManage::KindOf(id) == ItemBaseType::Consumable) {
                 // The row is looked up first so that an unknown id fails, rather than reading
                 // like an item of which none is held.
                 return r.Found(ConsumeDataSystem::GetData(id), 0, "consumable")
                            ? ConsumeDataSystem::GetCount(static_cast<ConsumeType>(id))
                            : 0;
             }
             if (ItemBaseDataManage::KindOf(id) == ItemBaseType::Debris) {
                 return r.Found(DebrisSystem::GetData(id), 0, "debris") ? DebrisSystem::GetCount(id) : 0;
             }
             r.Fail(fmt::format("{} is neither a consumable nor debris", id));
             return 0;
         },
         "how many of a consumable or debris item are held",
         [](Reading& r, int value) {
             int id = r.Id(0);
             // Every kind other than consumable is looked up as debris here, so an id of a wrong
             // kind is reported as a missing debris row and not in the reader's words.
             if (ItemBaseDataManage::KindOf(id) == ItemBaseType::Consumable) return SetBalance(r, id, value);
             DebrisData* debris = r.Found(DebrisSystem::GetData(id), 0, "debris");
             if (!debris) return;
             debris->saveData.totalNum = value;
             debris->Save();
         }},
        {"owned", "ID", 1,
         [](Reading& r) -> double {
             int id = r.Id(0);
             // Roles and outfits are answered from the unlock flag in their own save data;
             // everything else goes through the general item row and its CheckIsOwned.
             if (ItemBaseDataManage::KindOf(id) == ItemBaseType::Role) {
                 RoleData* role = r.Found(RoleSystem::GetData(id), 0, "role");
                 return role && role->saveData.isUnlock;
             }
             if (ItemBaseDataManage::KindOf(id) == ItemBaseType::RoleFacade) {
                 RoleFacadeData* outfit = r.Found(RoleFacadeSystem::GetData(id), 0, "outfit");
                 return outfit && outfit->saveData.isUnlock;
             }
             ItemBaseData* row = r.Found(ItemBaseDataManage::GetData(id), 0, "item");
             return row && row->CheckIsOwned();
         },
         "1 when the gun, piece, refit, role or outfit is the player's, else 0"},
        {"gun.state", "GUN", 1,
         [](Reading& r) -> double {
             WeaponBaseData* gun = Gun(r);
             // Returns the enum's number, so the state numbers in the help text must follow the
             // order of the enum.
             return gun ? static_cast<int>(gun->saveData.state) : 0;
         },
         "0 locked, 1 being made, 2 starring up, 3 owned"},
        {"gun.star", "GUN", 1,
         [](Reading& r) -> double {
             WeaponBaseData* gun = Gun(r);
             return gun ? gun->saveData.starLevel : 0;
         },
         "stars gained"},
        {"gun.breakthrough", "GUN", 1,
         [](Reading& r) -> double {
             WeaponBaseData* gun = Gun(r);
             return gun ? gun->saveData.tuPo : 0;
         },
         "break-through stage"},
        {"gun.skin", "GUN", 1,
         [](Reading& r) -> double {
             WeaponBaseData* gun = Gun(r);
             return gun ? gun->saveData.equipSkinID : 0;
         },
         "the skin worn, 0 for none chosen"},
        {"gun.skins", "GUN", 1,
         [](Reading& r) -> double {
             WeaponBaseData* gun = Gun(r);
             // Counts the entries that are true in the list, which gives how many skins are
             // unlocked but not which ones.
             return gun ? std::ranges::count(gun->saveData.skinLockList, true) : 0;
         },
         "skins unlocked"},
        {"gun.part", "GUN PART", 2,
         [](Reading& r) -> double {
             WeaponPartData* part = Part(r);
             return part ? part->saveData.level : 0;
         },
         "level of the part (Bullet, Muzzle, BulletClips, Barrel, Butt, Mirror)",
         [](Reading& r, int value) {
             if (WeaponPartData* part = Part(r)) {
                 part->saveData.level = value;
                 part->Save();
             }
         }},
        {"gun.partstate", "GUN PART", 2,
         [](Reading& r) -> double {
             WeaponPartData* part = Part(r);
             return part ? static_cast<int>(part->saveData.state) : 0;
         },
         "0 idle, 1 while a timed upgrade of the part runs"},
        {"refit.level", "REFIT", 1,
         [](Reading& r) -> double {
             WeaponRefitData* refit = r.Found(WeaponRefitDataSystem::GetData(r.Id(0)), 0, "refit");
             return refit ? refit->Level() : 0;
         },
         "level of a refit, 0 while not owned"},
        {"refit.fitted", "REFIT", 1,
         [](Reading& r) -> double {
             WeaponRefitData* refit = r.Found(WeaponRefitDataSystem::GetData(r.Id(0)), 0, "refit");
             return refit ? refit->saveData.equipID : 0;
         },
         "the gun the refit is fitted to, 0 for none"},
        {"slot.first", "", 0, [](Reading&) -> double { return PlayerDataSystem::Player().fristWeaponID; },
         "the gun in the first slot"},
        {"slot.second", "", 0, [](Reading&) -> double { return PlayerDataSystem::Player().secondWeaponID; },
         "the gun in the second slot, 0 for none"},
        {"slot.sniper", "", 0, [](Reading&) -> double { return PlayerDataSystem::Player().sniperWeaponID; },
         "the sniper rifle's slot, 0 for none"},
        {"role", "", 0, [](Reading&) -> double { return PlayerDataSystem::Player().roleID; }, "the role led"},
        {"role.outfit", "ROLE SLOT", 2,
         [](Reading& r) -> double {
             RoleData* role = r.Found(RoleSystem::GetData(r.Id(0)), 0, "role");
             int slot = r.Id(1);
             if (role && (slot < 1 || slot > 3)) r.Fail(fmt::format("outfit slots are 1 head, 2 cloth, 3 bag"));
             // Ok() also covers `role`: a missing row has already failed the Reading, so the
             // pointer is not null here. The slot is used as the index as it stands, and element 0
             // is never read from here.
             return r.Ok() ? role->saveData.equipedFacadeIDArr.at(slot) : 0;
         },
         "the outfit the role wears in slot 1 head, 2 cloth or 3 bag; 0 for none"},
        {"talent.level", "TALENT", 1,
         [](Reading& r) -> double {
             TalentData* talent = r.Found(TalentSystem::GetData(r.Id(0)), 0, "talent");
             return talent ? talent->saveData.level : 0;
         },
         "a talent's level"},
        {"equipment.level", "PIECE", 1,
         [](Reading& r) -> double {
             EquipmentData* piece = r.Found(EquipmentDataSystem::GetData(r.Id(0)), 0, "equipment");
             return piece ? piece->saveData.level : 0;
         },
         "a piece's level, 0 while not owned"},
        {"equipment.state", "PIECE", 1,
         [](Reading& r) -> double {
             EquipmentData* piece = r.Found(EquipmentDataSystem::GetData(r.Id(0)), 0, "equipment");
             return piece ? static_cast<int>(piece->saveData.state) : 0;
         },
         "a piece's state"},
        {"equipment.worn", "SLOT", 1,
         [](Reading& r) -> double {
             int slot = r.Id(0);
             const auto& worn = PlayerDataSystem::Player().equipmentArr;
             // Slots count from 0 here, unlike the outfit slots above, so the last valid one is
             // size - 1.
             if (r.Ok() && (slot < 0 || slot >= static_cast<int>(worn.size()))) r.Fail("no such equipment slot");
             return r.Ok() ? worn.at(slot) : 0;
         },
         "the piece worn in a slot, 0 for none"},
        {"battle.gun", "SLOT", 1,
         [](Reading& r) -> double {
             WeaponBase* gun = BattleGun(r);
             // The gun in the battle is matched to its data row by name, and the row supplies the
             // item id that the other gun values take.
             const WeaponBaseData* row = gun ? WeaponDataSystem::GetData(gun->Name()) : nullptr;
             // Fails only when a gun is in hand but its name has no row. With no gun, BattleGun
             // has already given the reason.
             if (gun && !row) r.Fail(fmt::format("the gun \"{}\" in hand has no weapon row", gun->Name()));
             return row ? row->itemID : 0;
         },
         "the gun the battle's player carries in slot 0 or 1"},
        {"battle.damage", "SLOT", 1,
         [](Reading& r) -> double {
             WeaponBase* gun = BattleGun(r);
             return gun ? gun->baseDamage : 0;
         },
         "the damage of a shot of the gun in that slot, bonuses included"},
        {"battle.shootspeed", "SLOT", 1,
         [](Reading& r) -> double {
             WeaponBase* gun = BattleGun(r);
             return gun ? gun->shootInterval : 0;
         },
         "the shooting pace of the gun in that slot (its shooting animation's speed factor)"},
        {"battle.role", "", 0,
         [](Reading& r) -> double {
             Player* player = BattlePlayer(r);
             return player ? player->RoleID() : 0;
         },
         "the role the battle's player is"},
        {"battle.maxhp", "", 0,
         [](Reading& r) -> double {
             Player* player = BattlePlayer(r);
             return player ? player->maxHP : 0;
         },
         "the battle player's full hit points"},
        {"activity.kills", "", 0,
         [](Reading&) -> double {
             return PeriodicActivitiesDataSystem::GetActivetykillCountByTpye(PeriodicActivityType::KillEnemy);
         },
         "kills counted toward the three-day kill event",
         [](Reading& r, int value) {
             Preferences* store = Preferences::Current();
             if (!store) return r.Fail("no save is open");
             // The writer puts the count directly into the open save under its key and saves at
             // once, without any kill being played.
             store->SetInt(PlayerRecorderKey::ACTIVITY_KIllENEMY, value);
             store->Save();
         }},
        {"cards", "", 0, DealtCards,
         "what the dealt cards of the box page on screen give, summed over their items but diamonds and guns"},
        {"held", "", 0, [](Reading&) { return HeldCardItems(); },
         "what is held of the items a box card can give, summed, but diamonds and guns"},
        {"wheel.prize", "", 0,
         [](Reading& r) -> double {
             LuckPop* wheel = Wheel(r);
             if (!wheel) return 0;
             const auto slot = static_cast<size_t>(wheel->awardListNum);
             // The sign is tested on the original number, because the cast turns -1 into a huge
             // index. A number outside the list, at either end, means there is no drawn slot to
             // read.
             if (wheel->awardListNum < 0 || slot >= wheel->diamondNumList.size()) {
                 r.Fail("the wheel has drawn no slot");
                 return 0;
             }
             return wheel->diamondNumList.at(slot);
         },
         "the diamonds of the slot the wheel's last spin drew"},
        {"wheel.unpaid", "", 0,
         [](Reading&) -> double { return std::max(0, DataEncryptionManager::GetInt(LuckPop::kUnpaidPrizeKey, 0)); },
         "the diamonds of a drawn spin not paid yet, kept in the save; 0 when none"},
        {"goods.bought", "N", 1,
         [](Reading& r) -> double {
             RandomStoreData* good = Good(r);
             // Reads 0 both for a good still on sale and for a missing one, but in the second case
             // Good has failed the Reading and Read returns nothing.
             return good && good->saveData.randomStoreState == RandomStoreState::BOUGHT;
         },
         "1 when the exchange's Nth good is bought"},
        {"goods.purse", "N", 1,
         [](Reading& r) -> double {
             RandomStoreData* good = Good(r);
             if (!good) return 0;
             const bool bought = good->saveData.randomStoreState == RandomStoreState::BOUGHT;
             const bool paid = good->consumeType != ConsumeType::ADS;  // an advert costs nothing held
             // Adds the price back once the good is bought, so the value should not move. With 500
             // held and a price of 200 it reads 500 before, and 300 + 200 = 500 after; had the
             // price been taken twice, it would read 100 + 200 = 300.
             return Held(static_cast<int>(good->consumeType)) + (bought && paid ? good->consumeNum : 0);
         },
         "what is held of the currency the exchange's Nth good costs, plus its price once it is bought: a purchase "
         "paid once leaves it as it was"},
        {"goods.stock", "N", 1,
         [](Reading& r) -> double {
             RandomStoreData* good = Good(r);
             if (!good) return 0;
             const bool bought = good->saveData.randomStoreState == RandomStoreState::BOUGHT;
             // The mirror of "goods.purse": the gain is taken off again. With 10 held and a good
             // that gives 5 it reads 10 before, and 15 - 5 = 10 after; given twice, it would read
             // 20 - 5 = 15.
             return Held(good->itemID) - (bought ? good->itemNum : 0);
         },
         "what is held of the item the exchange's Nth good gives, less what it gives once it is bought: a purchase "
         "given once leaves it as it was"},
        {"dailytask.drawn", "ID", 1,
         [](Reading& r) -> double {
             DailyTaskData* task = r.Found(DailyTaskDataSystem::GetData(r.Id(0)), 0, "daily task");
             return task && task->saveData.state != DailyTaskState::Lock;
         },
         "1 when the daily task is among the day's draw",
         [](Reading& r, int value) {
             DailyTaskData* task = r.Found(DailyTaskDataSystem::GetData(r.Id(0)), 0, "daily task");
             if (!task) return;
             // Any value but 0 puts the task into the draw as unfinished, and 0 takes it out.
             // Either way the progress restarts from nothing, so an earlier count cannot carry
             // over into the new state.
             task->saveData.state = value ? DailyTaskState::UnfinishLock : DailyTaskState::Lock;
             task->saveData.curNum = 0;
             task->Save();
         }},
        {"dailytask.first", "", 0,
         [](Reading& r) -> double {
             // Follows the order of the day's list and skips only claimed tasks; one that is
             // finished but not yet claimed still counts as first.
             for (DailyTaskData* task : DailyTaskDataSystem::TodayTask()) {
                 if (task->saveData.state != DailyTaskState::Got) return task->id;
             }
             r.Fail("no daily task is left to show");
             return 0;
         },
         "the daily task on the first row: the first of the day's draw not yet claimed"},
        {"dailytask.purse", "ID", 1,
         [](Reading& r) -> double {
             DailyTaskData* task = r.Found(DailyTaskDataSystem::GetData(r.Id(0)), 0, "daily task");
             if (!task) return 0;
             const bool claimed = task->saveData.state == DailyTaskState::Got;
             // Only the claimed state takes the reward off. With 100 held and a reward of 30 it
             // reads 100 until the claim and 130 - 30 = 100 after it; a claim that paid nothing
             // would read 70.
             return Held(task->GetRewardID()) - (claimed ? task->GetRewardCount() : 0);
         },
         "what is held of the item the daily task's drawn reward pays, less the reward once claimed: a claim paid "
         "once leaves it as it was"},
        {"store.dailygift", "", 0,
         [](Reading&) -> double { return StoreDataSystem::GetDailyGift() ? StoreDataSystem::dailyGiftID : 0; },
         "the store row of the day's drawn gift",
         [](Reading& r, int value) {
             StoreData* row = StoreDataSystem::GetData(value);
             // Checks the kind as well as the row, because ids of other store goods have rows too
             // and must not become the day's gift.
             if (!row || row->storeType != StoreDataType::DailyGift)
                 return r.Fail(fmt::format("{} is no daily gift of the store", value));
             // Set in both places: the static is what the reader above returns, and the stored key
             // keeps the choice in saved data. Changing only one would let the two disagree.
             StoreDataSystem::dailyGiftID = value;
             DataEncryptionManager::SetInt(StoreDataSystem::kDailyGiftKey, value);
         }},
        {"pet", "", 0, [](Reading&) -> double { return PlayerDataSystem::Player().petID; }, "the pet led"},
        {"pet.equipment", "PET", 1,
         [](Reading& r) -> double {
             PetData* pet = r.Found(PetDataSystem::GetData(r.Id(0)), 0, "pet");
             return pet ? pet->weapon : 0;
         },
         "the pet equipment a pet carries"},
        {"petequipment.level", "ID", 1,
         [](Reading& r) -> double {
             PetEquipmentData* piece = r.Found(PetEquipmentSystem::GetData(r.Id(0)), 0, "pet equipment");
             return piece ? piece->level : 0;
         },
         "a pet equipment's level"},
    };
    return table;
}

// Exact match by a linear search, nullptr when the name is unknown. The pointer leads into the
// static table, so callers may hold on to it.
const Entry* Find(std::string_view name) {
    const auto& table = Table();
    auto entry = std::ranges::find_if(table, [&](const Entry& e) { return name == e.name; });
    return entry == table.end() ? nullptr : &*entry;
}

}  // namespace

// Nothing means an unknown name, which differs from a known name that takes no words: "coins"
// gives 0 and "gun.part" gives 2.
std::optional<int> GameValues::Arguments(std::string_view name) {
    const Entry* entry = Find(name);
    if (!entry) return std::nullopt;
    return entry->arguments;
}

// Returns the value, or nothing with the reason in `error`; on success `error` is left as it was.
// The words are checked for number first and for meaning only inside the reader.
std::optional<double> GameValues::Read(std::string_view name, const std::vector<std::string>& arguments,
                                       std::string* error) {
    const Entry* entry = Find(name);
    if (!entry) {
        *error = fmt::format("no value is named \"{}\"", name);
        return std::nullopt;
    }
    if (static_cast<int>(arguments.size()) != entry->arguments) {
        *error = fmt::format("\"{}\" takes {} word(s), not {}", name, entry->arguments, arguments.size());
        return std::nullopt;
    }
    Reading reading(arguments, error);
    double value = entry->read(reading);
    // The filler a reader returns after a failure is dropped here, so a caller cannot mistake it
    // for a real 0.
    if (!reading.Ok()) return std::nullopt;
    return value;
}

// False for an unknown name as well as for one that can only be read.
bool GameValues::Settable(std::string_view name) {
    const Entry* entry = Find(name);
    return entry && entry->write;
}

// Unknown and read-only names share one message. The writer returns nothing, so its success is
// judged by whether the Reading is still Ok() afterwards.
bool GameValues::Write(std::string_view name, const std::vector<std::string>& arguments, int value,
                       std::string* error) {
    const Entry* entry = Find(name);
    if (!entry || !entry->write) {
        *error = fmt::format("\"{}\" cannot be set", name);
        return false;
    }
    Reading reading(arguments, error);
    entry->write(reading, value);
    return reading.Ok();
}

// One line per entry in table order, such as "  gun.star GUN: stars gained", with " (settable)" at
// the end where a writer exists.
std::string GameValues::Describe() {
    std::string out;
    for (const Entry& entry : Table()) {
        out += fmt::format("  {} {}: {}{}\n", entry.name, entry.takes, entry.means, entry.write ? " (settable)" : "");
    }
    return out;
}

}  // namespace mortwake
