#pragma once
// The gun a run of the stage bot begins with, put into the save before the first tap.

#include <optional>
#include <string>
#include <vector>

namespace mortwake {

class WeaponBaseData;

/// Prepares the save's guns for a run that begins further on than a fresh save: a gun asked for by id and star
/// level, owned and carried; or the carried gun's parts bought, with the coins the save holds, as a player raises
/// them for the stages ahead. The bot then plays by touch with what the save holds.
class PreparedGun {
public:
    struct Choice {
        int id = 0;
        int stars = 0;
    };

    /// Reads "ID" or "ID:STARS"; nothing, with the reason in `error`, for a gun the table does not know or a star
    /// level it does not have.
    static std::optional<Choice> Parse(const std::string& text, std::string* error);
    /// Makes the gun owned at that star level and carries it: a sniper rifle in the sniper's slot, any other gun
    /// in the first slot with the second left empty, so that the stage panel judges that gun alone.
    static void Give(const Choice& choice);
    /// Raises the carried gun's parts, the cheapest level first and paid from the purse, until its fight power
    /// meets `fightPower` or the purse or the caps stop it; answers the coins spent.
    static int BuyPartsFor(int fightPower);
    /// The gun the road recommends for a story stage: one made for its chapter (`chapterLimitedMin`), a rifle
    /// where the chapter has one, at star 0, which meets every ask of that chapter as it comes. Nothing for a
    /// stage outside the story.
    static std::optional<Choice> RecommendedFor(int stageId);
    /// The highest fight power the story rows among `stages` ask for.
    static int HighestAsk(const std::vector<int>& stages);
};

}  // namespace mortwake
