#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "data/items/item_base_data.h"

namespace mortwake {

class Sprite;

/// The one door to every item table: looks an item up by id and gives it to the player. Every reward given by id
/// ends in CollectData.
class ItemBaseDataManage {
public:
    /// Ids from here up are always weapon skins.
    static constexpr int kFirstLongSkinID = 1200000;

    using Lookup = std::function<ItemBaseData*(int id)>;
    /// Lets the table of `kind` answer GetData for its ids. Consumables, debris, store rows, guns,
    /// skins, decorations, gear, roles, outfits and refits answer already.
    static void SetTable(ItemBaseType kind, Lookup lookup);

    /// Whether GetData can answer for ids of `kind` now.
    static bool HasTable(ItemBaseType kind);
    /// The table an id selects by its thousands, or Null.
    static ItemBaseType KindOf(int id);
    /// The row of any table for an item id, or nullptr.
    static ItemBaseData* GetData(int id);
    /// Gives `count` of item `id`; an id without a row gives nothing.
    static void CollectData(int id, int count);
    /// A reward text, "11003_500".
    static void CollectData(std::string_view text);
    static void CollectData(std::span<const std::string> texts);
    static bool CheckDataIsCanGet(int id, int count);
    /// The row's language key, or empty.
    static std::string GetName(int id);
    static QualityType GetQuailty(int id);
    /// The sprites named by the row's `icon` and `img`; nothing for an id without a row.
    static std::shared_ptr<Sprite> GetIcon(int id);
    static std::shared_ptr<Sprite> GetImg(int id);

private:
    static inline std::map<ItemBaseType, Lookup> tables_;
};

}  // namespace mortwake
