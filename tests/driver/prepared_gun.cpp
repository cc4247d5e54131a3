/*
 * Reads a gun choice from text, writes it into the save, and buys part levels until a wanted fight
 * power is reached. A choice from Parse or RecommendedFor can go to Give, which makes that gun the
 * carried one. BuyPartsFor works on the gun in the first slot, so Give must come before it if the
 * new gun is to be raised, and HighestAsk yields a figure that can serve as its target. The state
 * lives in the shared data systems, not in an object of this class.
 */
#include "driver/prepared_gun.h"

#include <algorithm>
#include <charconv>

#include "data/battle_kinds.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/player/player_data.h"
#include "data/player/player_data_system.h"
#include "data/stages/stage_data.h"
#include "data/stages/stage_data_system.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_data_system.h"
#include "data/weapon/weapon_part_data.h"
#include "engine/core/text.h"

namespace mortwake {

namespace {

// Takes the text only if all of it is one int: an empty string, a trailing character or an
// overflow gives false.
bool ReadNumber(std::string_view text, int& number) {
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, number);
    return !text.empty() && error == std::errc() && stop == end;
}

/// The part whose next level costs least in coins, of those not at their cap; nullptr for none.
WeaponPartData* CheapestPart(const WeaponBaseData& gun) {
    WeaponPartData* cheapest = nullptr;
    for (WeaponPartData* part : gun.partsData) {
        if (!part || part->CheckIsMax() || static_cast<ConsumeType>(part->LVUpType()) != ConsumeType::Coin) continue;
        if (!cheapest || part->LVUpPrice() < cheapest->LVUpPrice()) cheapest = part;
    }
    return cheapest;
}

}  // namespace

std::optional<PreparedGun::Choice> PreparedGun::Parse(const std::string& text, std::string* error) {
    const std::string_view whole = text;
    const size_t colon = whole.find(':');
    Choice choice;
    // "12:3" gives id 12 and stars 3, "12" leaves stars at 0, and "12:" fails because nothing
    // follows the colon.
    const bool read = ReadNumber(whole.substr(0, colon), choice.id) &&
                      (colon == std::string_view::npos || ReadNumber(whole.substr(colon + 1), choice.stars));
    if (!read) {
        if (error) *error = fmt::format("a gun is ID or ID:STARS, not \"{}\"", text);
        return std::nullopt;
    }
    const WeaponBaseData* gun = WeaponDataSystem::GetData(choice.id);
    if (!gun) {
        if (error) *error = fmt::format("no gun has the id {}", choice.id);
        return std::nullopt;
    }
    if (choice.stars < 0 || choice.stars > gun->TopStar()) {
        if (error) *error = fmt::format("{} has stars 0 to {}, not {}", gun->name, gun->TopStar(), choice.stars);
        return std::nullopt;
    }
    return choice;
}

void PreparedGun::Give(const Choice& choice) {
    WeaponBaseData* gun = WeaponDataSystem::GetData(choice.id);
    // An unknown id changes nothing. The star level is written as it comes, so its range is for
    // the caller to ensure, as Parse does.
    if (!gun) return;
    gun->saveData.state = WeaponDataState::Normal;
    gun->saveData.starLevel = choice.stars;
    gun->Save();
    PlayerData& player = PlayerDataSystem::Player();
    if (gun->weaponType == WeaponType::Sniper) {
        player.sniperWeaponID = gun->itemID;
    } else {
        player.fristWeaponID = gun->itemID;
        player.secondWeaponID = 0;
    }
    player.Save();
}

int PreparedGun::BuyPartsFor(int fightPower) {
    WeaponBaseData* gun = WeaponDataSystem::GetData(PlayerDataSystem::Player().fristWeaponID);
    if (!gun) return 0;
    int spent = 0;
    while (gun->GetFightPower(false, false) < fightPower) {
        WeaponPartData* part = CheapestPart(*gun);
        // CheapestPart gives the lowest price, so if the purse cannot meet it, no other part can
        // be bought either.
        if (!part || ConsumeDataSystem::GetCount(ConsumeType::Coin) < part->LVUpPrice()) break;
        // Read before the level rises, since it is the price of the next level. With 250 coins and
        // prices of 100, then 180, the first is bought, 150 remain, and the loop ends with 100
        // spent.
        const int price = part->LVUpPrice();
        ConsumeDataSystem::AddData(ConsumeType::Coin, -price);
        part->saveData.level += 1;
        part->Save();
        spent += price;
    }
    return spent;
}

std::optional<PreparedGun::Choice> PreparedGun::RecommendedFor(int stageId) {
    const StageData* stage = StageDataSystem::GetData(stageId);
    if (!stage || !stage->IsStory()) return std::nullopt;
    const WeaponBaseData* best = nullptr;
    for (const auto& gun : WeaponDataSystem::WeaponDatas()) {
        if (gun->chapterLimitedMin != stage->chapterID || gun->weaponType == WeaponType::Sniper) continue;
        const bool rifle = gun->weaponType == WeaponType::AssaultRifle;
        // The first match is kept until a rifle turns up, and the first rifle then stays, so table
        // order decides among equals.
        if (!best || (rifle && best->weaponType != WeaponType::AssaultRifle)) best = gun.get();
    }
    if (!best) return std::nullopt;
    return Choice{best->itemID, 0};
}

int PreparedGun::HighestAsk(const std::vector<int>& stages) {
    int ask = 0;
    for (int id : stages) {
        const StageData* stage = StageDataSystem::GetData(id);
        if (stage && stage->IsStory()) ask = std::max(ask, stage->needFightPower);
    }
    return ask;
}

}  // namespace mortwake
