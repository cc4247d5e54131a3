#pragma once
// The journey: the story played in order from a fresh save, with only what the battles earned.

#include <string>
#include <vector>

#include "driver/stage_bot.h"
#include "engine/core/json.h"

namespace mortwake {

class Driver;
class WeaponBaseData;
class WeaponPartData;

/// Plays the story from a fresh save as a player does: the intro and the first battle's lessons, then each
/// stage in turn from the chapter map, a lost one again. Between battles it claims what the main page marks as
/// waiting (the sign-in, mail, achievements, daily tasks) and, when the stage panel refuses the next stage, a
/// battle was lost or a star goal was missed, spends what it holds on the carried gun in the armoury. It moves
/// the calendar on, as a player who leaves the game for a while, when energy or an upgrade's timer wants
/// waiting for. It acts only by touch; it reads the game's state as a player reads the screen.
class Journey {
public:
    struct Options {
        int stages = 20;   ///< Story stages to win, counted from the first.
        int losses = 6;    ///< Losses in a row on one stage after which the journey gives up.
        int replays = 20;  ///< Replays in a row of a won stage, for its coins, after which it gives up.
        StageBot::Options bot;
    };

    Journey(Driver& driver, Options options);

    /// Plays until the last stage asked for is won or the journey cannot go on; prints a line for each battle
    /// and answers the counts: "ok", "reached", "battles", "days" and what it did in the armoury.
    Json Run();

    // What it buys, judged from what the save holds as the armoury's pages show it.

    /// The carried gun's next part to raise: the cheapest the purse affords, not at its cap; nullptr for none.
    static WeaponPartData* CheapestPart(const WeaponBaseData& gun);
    static bool CanStarUp(const WeaponBaseData& gun);
    static bool CanBreakThrough(const WeaponBaseData& gun);
    /// Nothing the save holds raises the gun any further.
    static bool Capped(const WeaponBaseData& gun);
    /// A gun to move on to from the carried one: one owned (`owned`) or one the save can make now, stronger than
    /// it, or able to grow further once it is capped.
    static WeaponBaseData* BetterGun(const WeaponBaseData& carried, bool owned);
    static bool Owned(const WeaponBaseData& gun);

private:
    /// Why the next battle wants a stronger gun, if it does.
    enum class Need { None, Refused, Lost, Stars };

    /// The first stage of the road not won yet; 0 when every one is.
    int NextStage() const;
    /// Plays one battle of the stage and brings the game back to the main page whatever its end.
    StageResult Battle(int stageId);
    /// From the revive page: gives up, and goes through the game-over page and the settlement to the main page.
    bool GiveUp(StageResult& result);
    /// Leaves a battle that goes nowhere through the pause pop-up, back to the main page.
    bool Abandon(std::string& problem);
    /// From the chapter map back to the main page.
    bool BackToMain(std::string& problem);
    /// The phone's back button, pressed and let go.
    void PressBack();
    /// Claims what the main page marks as waiting to be collected.
    void ClaimWhatWaits();
    /// Opens the pop-up behind a marked button of the main page and taps each claim in it.
    void Claim(const std::string& page, const std::string& opener, const std::string& pop,
               const std::vector<std::string>& claims);
    /// Waits while an advert's card covers the screen, until it is skipped.
    void WaitOutAdvert();
    /// Closes the award pop-ups that show what a claim gave.
    void DismissAwards();
    /// Waits for the advert a tap may have started to be skipped, and for the page under it to redraw.
    void AfterAdvert();
    /// Spends what the save holds on the carried gun by taps on the weapon page: its stars while its debris
    /// last, then its parts, cheapest first, and a break-through once every part is at its cap. Answers the
    /// steps bought.
    int Upgrade(std::string& problem);
    /// Makes a stronger gun whose debris and price the save holds, and carries the strongest owned one; answers
    /// the steps taken.
    int Rearm(std::string& problem);
    bool Make(WeaponBaseData& gun, std::string& problem);
    bool Equip(WeaponBaseData& gun, std::string& problem);
    /// Taps an entry of a scrolling list or grid, dragging it into view first when it lies beyond the edge.
    bool TapInScroll(const std::string& page, const std::string& path, std::string& problem);
    /// Opens the store's boxes the save holds or can pay for (an advert, diamonds); answers how many.
    int OpenBoxes(std::string& problem);
    /// Turns a box's cards on its opening page and confirms them.
    bool TakeBoxCards(std::string& problem);
    static bool VideosLeft(int advertPosition);
    static WeaponBaseData* CarriedGun();
    /// Waits out a part's running upgrade: an advert skips it when one is offered, else the calendar moves on.
    void FinishUpgrade(WeaponPartData& part);
    void Print(const StageResult& result, Need need) const;
    /// Counts the coins a purchase took, from the purse before it.
    void Paid(int coinsBefore);
    /// A picture of the screen as it stands, named after the battles played, when pictures are asked for.
    void Photograph(const std::string& what);

    Driver& driver_;
    Options options_;
    StageBot bot_;
    std::vector<int> road_;
    int battles_ = 0;
    int losses_ = 0;
    int refusals_ = 0;
    int abandoned_ = 0;
    int replays_ = 0;  ///< Won stages played again for their coins.
    int levelsBought_ = 0;
    int starsBought_ = 0;
    int breakThroughs_ = 0;
    int boxesOpened_ = 0;
    int gunsMade_ = 0;
    int gunsEquipped_ = 0;
    int claims_ = 0;
    int coinsSpent_ = 0;  ///< In the armoury.
};

}  // namespace mortwake
