#pragma once
// The stage bot: plays story stages from the menu to the settlement, touching the screen only.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "driver/bot_fingers.h"
#include "engine/core/json.h"
#include "engine/core/ref.h"

namespace mortwake {

class BaseEnemy;
class Driver;
class GameScene;
class Player;
class SceneObject;
class StageData;

/// How one stage went.
struct StageResult {
    int stage = 0;
    bool won = false;
    double gameSeconds = 0;  ///< Of play, from the battle's start to its end.
    int kills = 0;
    int waves = 0;  ///< The last wave begun, in an endless stage.
    int faults = 0;
    std::string problem;    ///< Why it did not win: a loss, a stall, a fault, a stage it could not reach.
    bool timedOut = false;  ///< The battle was still on when the time limit for it came.
    bool refused = false;   ///< The stage panel would not start it: the carried guns are too weak for it.

    /// The stage's line of output.
    Json Line() const;
};

/// Notices a run that goes nowhere: the same picture of the game for too long.
class StallWatch {
public:
    explicit StallWatch(double seconds) : seconds_(seconds) {}
    /// Feeds this frame's picture of the game; true once it has not changed for the watch's seconds.
    bool Stalled(const std::string& picture, double now);
    void Reset() { since_ = -1; }

private:
    double seconds_;
    std::string last_;
    double since_ = -1;
};

/// Plays stages of the real game through the driver. It reads the world (the battle root's enemies, the camera,
/// the pages shown) to decide, and acts only through fingers: it walks with the joystick, turns toward the
/// nearest enemy with the turning finger, fires through the HUD's fire button and taps its way through pages.
class StageBot {
public:
    struct Options {
        double stallSeconds = 40;   ///< Of the run without change (real seconds, which a pause does not stop).
        double limitSeconds = 900;  ///< Of the run for one battle.
        double shotSeconds = 0;     ///< Seconds of the run between pictures; 0 takes none.
    };

    StageBot(Driver& driver, Options options);

    /// Plays the stage with this table id, reaching it from wherever the game stands. The first story stage of a
    /// fresh save is the one the game drops the player into.
    StageResult Play(int stageId);

    /// Plays the battle that taps on the menu have started, from its loading until its settlement or the revive
    /// page shows, and leaves that page to whoever started the battle. `won` says whether the battle was won.
    StageResult PlayStarted();

    /// The story stages a fresh save plays in turn: in play order, up to the first without a level to play.
    static std::vector<int> PlayableStages();
    /// The side modes' stages the story run reaches with what it earned, played after it: the sniper ladder's first
    /// rung and a daily-challenge stage.
    static std::vector<int> SideModeStages();
    /// The last line: the counts of stages won and played, and the faults.
    static Json Summary(const std::vector<StageResult>& results);

    // The hands it plays the menus with, which other drivers of the game share.

    /// From the end of a battle (the settlement, or the game-over page on its way there) back to the main page,
    /// with the battle's outcome in `result`; false when the main page never came.
    bool Settle(StageResult& result);
    /// A shown page of that object name, or nullptr.
    SceneObject* ShownPage(const std::string& name) const;
    /// The widget of that name on a shown page of that name, or nullptr.
    SceneObject* WidgetOn(const std::string& page, const std::string& widget) const;
    /// Goes Back out of every pop-up a page pushed on its visit (an offer, the daily videos, the rating question),
    /// as a player does before going on.
    void DismissPushedPopups();
    /// Taps the widget once it shows, waiting up to `seconds`.
    bool TapWhenShown(const std::string& page, const std::string& widget, double seconds, std::string& problem);
    /// Taps the widget at `path` below the page's object once it shows, as TapWhenShown does by name.
    bool TapPathWhenShown(const std::string& page, const std::string& path, double seconds, std::string& problem);
    /// One frame, or a picture when one is due; an advert on the screen is skipped first, as a player would.
    void Frame();

private:
    bool Reach(int stageId, std::string& problem);
    /// From the chapter map, through the side mode's entrance (and its pop-up) into its stage.
    bool EnterSideMode(const StageData& stage, std::string& problem);
    /// Taps the shown map entrance of that kind, dragging the map when it lies off the screen.
    template <typename Entrance>
    bool TapEntrance(std::string& problem);
    /// The sniper ladder's current rung, with an owned or tried rifle; a daily-challenge slot of the stage.
    bool EnterSniperLadder(const StageData& stage, std::string& problem);
    bool EnterDailyChallenge(const StageData& stage, std::string& problem);
    static bool IsDailyStage(int stageId);
    /// Whether the player carries a gun of the kind the stage table asks for, if it asks for one; when not, puts
    /// the strongest owned gun of that kind into its slot through the weapon page, by touch.
    /// Refills energy when the start opened the pop-up for want of it: watches its video, or once the day's videos
    /// are spent waits (moves the calendar on) for the stage's points to come back; true if it did.
    bool RefillEnergy();
    bool CarriesWantedGun(int stageId, std::string& problem);
    bool TapStageButton(int stageId, std::string& problem);
    /// Whether the open stage panel refuses the start (its button greyed, the reason shown in its place).
    bool StartRefused(int stageId, std::string& problem);
    /// Drags the chapter map sideways by a finger on its street, towards a button that lies off the screen at
    /// `buttonX` pixels.
    void DragMapTowards(float buttonX);
    /// Whether the map's stage panel is open on that stage.
    bool StageInfoShows(int stageId) const;
    bool WaitForBattle(std::string& problem);
    void PlayBattle(StageResult& result);
    void Think(GameScene& scene);
    void Aim(GameScene& scene, BaseEnemy& target);
    /// With its reserve spent, walks to the street's nearest ammunition station and looks at its crate until the gun
    /// in hand is full again; false when it has no need or the street no station.
    bool Refill(GameScene& scene, Player& hero);
    /// The joystick's push that backs the player off toward the middle of the road; none with no street there, but
    /// with an enemy `against` it, a step to either side where there is street.
    static Vec2 BackOff(Player& hero, bool against, bool keepOffGate = false);
    /// The joystick's push that walks the player toward the point, whichever way it faces.
    static Vec2 Toward(const Player& hero, const Vec3& point);
    /// A drum rolling at the player is shot before anything else, once shots count on it: it would take a good
    /// share of the player's health where it meets them. True while one rolls.
    bool ShootDrum(GameScene& scene);
    /// With the twins about, tops the clip up once half of it is spent and no drum rolls, so that the next drum
    /// finds the gun loaded; true while it taps reload.
    bool ReloadBetweenDrums(GameScene& scene, Player& hero);
    /// Taps reload once half of the clip is spent and the reserve holds more, as a player does in a lull; true
    /// while it taps.
    bool TopUpClip(Player& hero);
    /// Taps reload when the clip shows empty and the reserve holds more: the gun reloads by itself on its last shot,
    /// but a blow that throws the player down cuts that reload short and leaves the clip empty. True while it taps.
    bool ReloadEmptyClip(Player& hero);
    /// Taps the battle page's reload button when the gun can take more rounds from its reserve; true if it tapped.
    bool TapReload(Player& hero);
    /// A target the task has the player shoot down (a nest, a relay box) that stands marked in the gun's reach with
    /// nothing before it is turned to and fired at; true while it does so.
    bool ShootTaskTarget(GameScene& scene, Player& hero);
    /// A wall on the line-of-sight layer stands between `eye` and `point`.
    static bool Behind(const Vec3& eye, const Vec3& point);
    /// The player can walk straight from `from` to `to` on the navigation mesh.
    static bool WayClear(const Vec3& from, const Vec3& to);
    /// A point of the part that the eye's line meets before any other part of the enemy, else its middle.
    static Vec3 OpenPartOf(SceneObject& part, const Vec3& eye);
    /// Forgets the last battle's drag, scope tap and refill, before a battle.
    void ForgetView();
    /// Drags the view toward the point; answers the error left, degrees of yaw and pitch.
    Vec2 TurnToward(GameScene& scene, const Vec3& point);
    /// At a mounted cannon: steers its barrels to the nearest enemy by drags and holds fire once on it.
    void WorkCannon(GameScene& scene);
    /// Where the cannon's shots at this enemy go, as the screen shows it: a hard saw's glowing growths while its
    /// health is locked, a kneeling giant's bared core, else the enemy's chest. `reach` is set to the metres
    /// from the point that still hit a small mark, or 0 for a whole body.
    static Vec3 CannonMark(BaseEnemy& target, const Vec3& eye, float& reach);
    /// At a sniper post: turns the scope to the nearest enemy and taps the scope's button once aimed.
    void Snipe(GameScene& scene);
    /// Standing at a ladder with the task's target up on its ledge: taps the climb button; true if it did.
    bool TakeClimb(const std::optional<Vec3>& goal, const Vec3& from);
    /// Where the battle page marks the current task's target, if anywhere.
    std::optional<Vec3> TaskGoal() const;
    /// True while the task is to hold an area: the bot fights from inside it and does not chase or back off.
    bool HoldingArea() const;
    /// True while holding an area and standing too far from its middle.
    bool OutOfHold(const Player& hero) const;
    /// The nearest box across the street that would wake a spawn point, if any is left.
    std::optional<Vec3> UnwokenSpawn(GameScene& scene) const;
    /// Where to head for on the way to `goal`: the next bend of the walkable way round wrecks and buildings, as a
    /// player would see it; the goal itself when no way is found.
    static Vec3 NextBend(const Vec3& from, const Vec3& goal);
    BaseEnemy* NearestEnemy(GameScene& scene) const;
    /// The enemy it is shooting while that one stands and no other is clearly nearer; else the nearest.
    BaseEnemy* FocusedEnemy(GameScene& scene);
    void CountKills(GameScene& scene);
    std::string Picture(GameScene* scene) const;
    /// In a stage run, leaves an endless battle through the pause pop-up once it has gone on long enough; true
    /// when it left (or `problem` says why it could not).
    bool LeaveEndless(GameScene& scene, std::string& problem);
    /// Works a stage's puzzle while one is open, with a finger of its own; false when none is.
    bool SolvePuzzle();
    /// Tilts the key lock's key a pixel a frame until the pin to lift holds in the band.
    void DragKey();
    /// Drags the colour lock's loose wire ends onto the sockets of their colours, one wire at a time.
    void DragWires();
    /// Taps the box lock's stop button when the wheel it stops will show its digit.
    void StopWheel();
    /// Where the nearest locked chest still shut stands, if one is near enough to pick.
    std::optional<Vec3> LockedChest(const Vec3& from) const;
    void SkipAdvert();

    Driver& driver_;
    Options options_;
    BotFingers fingers_;
    StallWatch stall_;
    double nextShot_ = 0;
    int shotsTaken_ = 0;
    int stageId_ = 0;
    std::map<const BaseEnemy*, Ref<BaseEnemy>> living_;
    Ref<BaseEnemy> focus_;   ///< The enemy it is shooting.
    Ref<BaseEnemy> hidden_;  ///< The enemy it aims at while a wall hides it, since game second `hiddenSince_`.
    double hiddenSince_ = 0;
    double againstSince_ = 0;  ///< Game second since which the enemy it aims at has stood against the player.
    int kills_ = 0;
    bool puzzleFinger_ = false;  ///< Its puzzle finger is down.
    bool refilling_ = false;     ///< On its way to, or at, an ammunition station.
    bool leaveEndless_ = false;  ///< A stage run, which leaves an endless battle once it has played enough.
    bool refused_ = false;       ///< The last stage's panel refused the start.
    Vec2 puzzleAt_{0};
    float keyDirection_ = 1;  ///< Which way it tilts the key: up until a bound, then down.
    Vec2 wireTo_{0};          ///< Where the wire's end it carries goes.
    int wireFrame_ = 0;
    /// Degrees of the camera's yaw and pitch per pixel of drag, learnt as it turns; each battle starts afresh.
    static constexpr Vec2 kFirstDegreesPerPixel{0.2f, 0.1f};  ///< The turn rate assumed before a drag is measured.
    Vec2 degreesPerPixel_ = kFirstDegreesPerPixel;
    Vec2 cannonDegreesPerPixel_{0.8f, 0.8f};
    float mark_ = 0;  ///< Metres round the cannon's mark that still hit it; 0 for a whole body.
    double lastScopeTap_ = -100;
    Vec2 lastDrag_{0};
    Vec2 lastAngles_{0};
};

}  // namespace mortwake
