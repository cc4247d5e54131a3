#pragma once

#include <memory>
#include <vector>

#include "data/items/consume_data.h"

namespace mortwake {

/// One card a box may give.
class BoxData {
public:
    int ID = 0;
    int Tag = 0;  ///< 1 = main library of every box, 2 = the gold box's bottom library.
    std::vector<int> LibraryTag;
    std::vector<int> SpecialTag;
    std::vector<int> Weight;  ///< Per box kind index: wood, silver, gold.
    int ItemID = 0;
    int ItemCount = 0;
    int Quality = 0;
    std::vector<int> ChapterLimited;  ///< Per chapter from 1: 1 = may be drawn.
};

/// The weights of each card quality for the players of one chapter.
class ChapterBoxQualityData {
public:
    int ChapterID = 0;
    std::vector<int> Weight;
};

/// The box table and the draw of one opening, with the count of boxes opened of each kind.
class BoxDataManager {
public:
    static constexpr int CardCount = 3;
    static constexpr int kGoldCardCount = 6;
    static constexpr int SPECAILY_LIMITED = 2;
    static constexpr int kBlue = 3;

    static const std::vector<std::shared_ptr<BoxData>>& BoxDatas();
    /// The cards of one opening, in draw order.
    static std::vector<BoxData*> GetBoxDatas(ConsumeType boxType, bool special);
    static void CensusAllOpenCount(ConsumeType boxType, int num);
    static int getAllOpenCount(ConsumeType boxType);
    static bool OpenIsSpecial(ConsumeType boxType);
    /// WoodenBox 0, SliverBox 1, GoldBox 2, anything else 0.
    static int BoxtypeToInt(ConsumeType boxType);
    static std::vector<BoxData*> GetBoxDatasByType(int kind, int tag, bool special);
    /// Removes the rows the player can no longer use.
    static void SetEffectiveLibrary(std::vector<BoxData*>& rows);
    static std::vector<BoxData*> SiftChapterList(const std::vector<BoxData*>& rows);
    static int GetWeightSum(const std::vector<BoxData*>& rows, int kind);
    /// Up to `num` different bottom rows; a missing card is filled from the rows with ID 208 to 212.
    static std::vector<BoxData*> GetButtomData(int num, int kind);
    static BoxData* GetLimitData(const std::vector<BoxData*>& rows, int kind, int quality);
    static bool CheckQuality(const std::vector<BoxData*>& rows, int quality);
    static int GetChapterQuality();
    static BoxData* GetItemById(int id);
    /// Logs the item id of every row whose item has no row, then "success".
    static void TestBoxDataRight();

private:
    static bool IsFullDebris(const BoxData& row);
    static BoxData* FillCard();
    static int DrawIndex(const std::vector<BoxData*>& rows, int kind);

    static inline std::vector<std::shared_ptr<BoxData>> boxDatas_;
    static inline std::vector<std::shared_ptr<ChapterBoxQualityData>> qualityDatas_;
    static inline bool loaded_ = false;
    static inline BoxData emptyRow_;
};

}  // namespace mortwake
