/*
 * Loads the box tables and draws the cards of one opening. A draw takes a library by tag, drops
 * what the player can no longer use, keeps the rows allowed for the chapter and picks among them
 * by weight; a special opening skips the last two steps. Kind 0, 1 or 2 from BoxtypeToInt selects
 * the weight column, the library flags and the saved open count. The returned pointers refer to
 * rows owned by the static table, so callers must not delete them.
 */
#include "data/store/box_data_manager.h"

#include <algorithm>

#include "data/data_change.h"
#include "data/data_encryption_manager.h"
#include "data/items/debris_system.h"
#include "data/items/item_base_data_manage.h"
#include "data/recorder_keys.h"
#include "data/stages/stage_data_system.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace mortwake {

DESCRIBE(BoxData, void, FIELDS(ID, Tag, LibraryTag, SpecialTag, Weight, ItemID, ItemCount, Quality, ChapterLimited));
DESCRIBE(ChapterBoxQualityData, void, FIELDS(ChapterID, Weight));

namespace {
constexpr int kFirstFillID = 208;
constexpr int kFillCount = 5;
constexpr const char* kTableFault = "Error: 表可能有问题";

// A row whose weight list is too short for the kind weighs 0, which keeps it out of DrawIndex's
// picks instead of reading past the list.
int WeightOf(const BoxData& row, int kind) {
    return kind >= 0 && kind < static_cast<int>(row.Weight.size()) ? row.Weight[kind] : 0;
}
}  // namespace

// Both tables load together behind one flag, so code that needs qualityDatas_ has to call this
// first.
const std::vector<std::shared_ptr<BoxData>>& BoxDataManager::BoxDatas() {
    if (!loaded_) {
        loaded_ = true;
        boxDatas_ = DataChange::ParseXmlData<BoxData>("BoxData", "BoxDatas", "BoxData");
        qualityDatas_ = DataChange::ParseXmlData<ChapterBoxQualityData>(
            "ChapterBoxQualityData", "ChapterBoxQualityDatas", "ChapterBoxQualityData");
    }
    return boxDatas_;
}

// The subtraction relies on the box values of ConsumeType running downwards from WoodenBox: one
// below it gives 1, two below gives 2. Changing the enum order would swap the weight columns and
// the saved counts.
int BoxDataManager::BoxtypeToInt(ConsumeType boxType) {
    const int kind = static_cast<int>(ConsumeType::WoodenBox) - static_cast<int>(boxType);
    return kind >= 0 && kind <= 2 ? kind : 0;
}

// Adds to the stored total, which starts from 0 when nothing is saved. The key is built from the
// kind index, so a type that is not a box would count as wood.
void BoxDataManager::CensusAllOpenCount(ConsumeType boxType, int num) {
    const std::string key = DataEncryptionManager::RowKey(PlayerRecorderKey::BOX_OPEN_KEY, BoxtypeToInt(boxType));
    DataEncryptionManager::SetInt(key, DataEncryptionManager::GetInt(key, 0) + num);
}

int BoxDataManager::getAllOpenCount(ConsumeType boxType) {
    return DataEncryptionManager::GetInt(
        DataEncryptionManager::RowKey(PlayerRecorderKey::BOX_OPEN_KEY, BoxtypeToInt(boxType)), 0);
}

// With a limit of 2, stored counts of 0 and 1 give true and 2 gives false. The answer changes only
// when CensusAllOpenCount has raised the count.
bool BoxDataManager::OpenIsSpecial(ConsumeType boxType) {
    return getAllOpenCount(boxType) < SPECAILY_LIMITED;
}

// Only tag 0 looks at the per-kind flags, and there `special` selects which flag list is read. For
// other tags the rows are shared by the kinds, so `kind` and `special` have no effect. A flag list
// too short for the kind excludes the row.
std::vector<BoxData*> BoxDataManager::GetBoxDatasByType(int kind, int tag, bool special) {
    std::vector<BoxData*> rows;
    for (const auto& row : BoxDatas()) {
        if (row->Tag != tag) continue;
        if (tag == 0) {
            const std::vector<int>& flags = special ? row->SpecialTag : row->LibraryTag;
            if (kind >= static_cast<int>(flags.size()) || flags[kind] != 1) continue;
        }
        rows.push_back(row.get());
    }
    return rows;
}

bool BoxDataManager::IsFullDebris(const BoxData& row) {
    return ItemBaseDataManage::KindOf(row.ItemID) == ItemBaseType::Debris && DebrisSystem::CheckDebrisFull(row.ItemID);
}

// Erases pointers from the caller's list and leaves the table as it is. A row goes when its debris
// is full or its item is already owned; a row whose item is unknown stays.
void BoxDataManager::SetEffectiveLibrary(std::vector<BoxData*>& rows) {
    std::erase_if(rows, [](BoxData* row) {
        if (IsFullDebris(*row)) return true;
        ItemBaseData* item = ItemBaseDataManage::GetData(row->ItemID);
        return item && item->CheckIsOwned();
    });
}

// Row order matters here. With chapter 5 passed, a row listing 3 chapters is tested on its third
// entry, and the rows after it are tested on the third entry at most.
std::vector<BoxData*> BoxDataManager::SiftChapterList(const std::vector<BoxData*>& rows) {
    int index = StageDataSystem::GetPassChapter();
    std::vector<BoxData*> allowed;
    for (BoxData* row : rows) {
        // The index shrinks for this and every later row, as the tables were tuned with it.
        if (static_cast<int>(row->ChapterLimited.size()) < index) index = static_cast<int>(row->ChapterLimited.size());
        if (index >= 1 && row->ChapterLimited[index - 1] == 1) allowed.push_back(row);
    }
    return allowed;
}

int BoxDataManager::GetWeightSum(const std::vector<BoxData*>& rows, int kind) {
    int sum = 0;
    for (BoxData* row : rows) sum += WeightOf(*row, kind);
    return sum;
}

// Weighted pick: the first row whose running total exceeds r wins. With weights 5, 0, 10 the sum
// is 15; r = 4 gives index 0, and r = 5 gives index 2. The strict comparison is what keeps a row
// of weight 0 from being picked. Returns -1 for an empty list or a sum of 0.
int BoxDataManager::DrawIndex(const std::vector<BoxData*>& rows, int kind) {
    const int sum = GetWeightSum(rows, kind);
    if (rows.empty() || sum <= 0) return -1;
    const int r = Random::Shared().Range(0, sum);
    int running = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        running += WeightOf(*rows[i], kind);
        if (running > r) return static_cast<int>(i);
    }
    return -1;
}

// Not null even if the chosen ID has no row, since GetItemById then hands back the blank row.
BoxData* BoxDataManager::FillCard() {
    return GetItemById(kFirstFillID + Random::Shared().Range(0, kFillCount));
}

std::vector<BoxData*> BoxDataManager::GetButtomData(int num, int kind) {
    std::vector<BoxData*> candidates = SiftChapterList(GetBoxDatasByType(kind, 2, false));
    SetEffectiveLibrary(candidates);
    std::vector<BoxData*> drawn;
    while (static_cast<int>(drawn.size()) < num) {
        const int index = DrawIndex(candidates, kind);
        if (index < 0) break;  // nothing left to draw: the rest are filled below
        BoxData* row = candidates[index];
        // A repeat is removed from the candidates rather than added. Each pass thus either gains a
        // card or shrinks the pool, so the loop ends even when fewer than `num` rows exist.
        if (std::find(drawn.begin(), drawn.end(), row) != drawn.end()) {
            candidates.erase(candidates.begin() + index);
        } else {
            drawn.push_back(row);
        }
    }
    while (static_cast<int>(drawn.size()) < num) drawn.push_back(FillCard());
    return drawn;
}

// Narrows the rows to one quality, then draws among them by the weights of `kind`. Null only when
// no row has that quality.
BoxData* BoxDataManager::GetLimitData(const std::vector<BoxData*>& rows, int kind, int quality) {
    std::vector<BoxData*> ofQuality;
    for (BoxData* row : rows) {
        if (row->Quality == quality) ofQuality.push_back(row);
    }
    if (ofQuality.empty()) return nullptr;
    const int r = Random::Shared().Range(0, GetWeightSum(ofQuality, kind));
    int running = 0;
    for (BoxData* row : ofQuality) {
        running += WeightOf(*row, kind);
        if (running >= r) return row;
    }
    return ofQuality.back();
}

bool BoxDataManager::CheckQuality(const std::vector<BoxData*>& rows, int quality) {
    return std::any_of(rows.begin(), rows.end(), [quality](BoxData* row) { return row->Quality == quality; });
}

int BoxDataManager::GetChapterQuality() {
    // Called for its side effect: it loads qualityDatas_, which would otherwise be empty on a
    // first use.
    BoxDatas();
    const int chapter = StageDataSystem::GetPassChapter();
    const ChapterBoxQualityData* found = nullptr;
    for (const auto& row : qualityDatas_) {
        // There is no early exit, so the last row wins if a chapter is listed twice.
        if (row->ChapterID == chapter) found = row.get();
    }
    if (!found) return 0;
    int sum = 0;
    for (int weight : found->Weight) sum += weight;
    const int r = Random::Shared().Range(0, sum);
    int running = 0;
    // The position in the weight list is the quality returned. With weights 70, 20, 10 and r = 75
    // the totals run 70, 90, so the result is 1.
    for (size_t i = 0; i < found->Weight.size(); ++i) {
        running += found->Weight[i];
        if (running > r) return static_cast<int>(i);
    }
    return 0;
}

// Returns the shared emptyRow_ for an unknown id, so callers can read the result without a null
// test but must not write to it. If an ID repeats, the last row wins.
BoxData* BoxDataManager::GetItemById(int id) {
    BoxData* found = &emptyRow_;
    for (const auto& row : BoxDatas()) {
        if (row->ID == id) found = row.get();
    }
    return found;
}

void BoxDataManager::TestBoxDataRight() {
    for (const auto& row : BoxDatas()) {
        if (!ItemBaseDataManage::GetData(row->ItemID)) log::Warning("{}", row->ItemID);
    }
    log::Info("success");
}

// A gold opening draws 6 cards and the other kinds 3. The list can be shorter when the library
// runs out, which is logged, so callers should use its size and not the constants.
std::vector<BoxData*> BoxDataManager::GetBoxDatas(ConsumeType boxType, bool special) {
    const int kind = BoxtypeToInt(boxType);
    std::vector<BoxData*> candidates = GetBoxDatasByType(kind, 1, false);
    SetEffectiveLibrary(candidates);
    const int n = boxType == ConsumeType::GoldBox ? kGoldCardCount : CardCount;
    std::vector<BoxData*> cards;
    auto drawnAlready = [&cards](BoxData* row) { return std::find(cards.begin(), cards.end(), row) != cards.end(); };
    // A special opening gives the usable rows equal chances, ignoring weights and chapter limits.
    // A row drawn twice leaves the candidates, so the loop ends with enough cards or an empty
    // pool.
    if (special) {
        while (static_cast<int>(cards.size()) < n) {
            if (candidates.empty()) {
                log::Error("{}", kTableFault);
                break;
            }
            const int index = Random::Shared().Range(0, static_cast<int>(candidates.size()));
            if (drawnAlready(candidates[index])) {
                candidates.erase(candidates.begin() + index);
            } else {
                cards.push_back(candidates[index]);
            }
        }
        return cards;
    }
    while (static_cast<int>(cards.size()) < n) {
        // Rebuilt on each pass because a repeat removes a row from `candidates`. The index belongs
        // to `filtered`, which is why the removal below goes by pointer and not by position.
        std::vector<BoxData*> filtered = SiftChapterList(candidates);
        const int index = DrawIndex(filtered, kind);
        if (index >= 0) {
            BoxData* row = filtered[index];
            if (drawnAlready(row)) {
                std::erase(candidates, row);
            } else if (!IsFullDebris(*row)) {
                cards.push_back(row);
            }
        }
        if (index < 0 || static_cast<int>(candidates.size()) < n) {
            log::Error("{}", kTableFault);
            break;
        }
    }
    if (kind == 2) {
        constexpr int kBottomCards = 2;
        // The gold box trades its last two main cards for two from the bottom library: 6 drawn
        // become 4 + 2. The size test keeps the unsigned subtraction from wrapping when fewer than
        // two were drawn.
        cards.resize(cards.size() > kBottomCards ? cards.size() - kBottomCards : 0);
        std::vector<BoxData*> bottom = GetButtomData(kBottomCards, kind);
        // Appended in reverse, so bottom cards A, B end the list as B, A. Fill cards have not
        // passed SetEffectiveLibrary, hence the new test for full debris.
        for (auto row = bottom.rbegin(); row != bottom.rend(); ++row)
            cards.push_back(IsFullDebris(**row) ? FillCard() : *row);
    } else if (kind == 1 && !cards.empty() && !CheckQuality(cards, kBlue)) {
        // A silver opening without a card of quality kBlue gets one in place of a random card. It
        // is drawn from the whole table by the silver weights, so the library, ownership and
        // chapter filters do not apply to it.
        std::vector<BoxData*> all;
        for (const auto& row : BoxDatas()) all.push_back(row.get());
        if (BoxData* blue = GetLimitData(all, 1, kBlue)) {
            cards[Random::Shared().Range(0, static_cast<int>(cards.size()))] = blue;
        }
    }
    return cards;
}

}  // namespace mortwake
