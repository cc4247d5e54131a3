#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/game_message_type.h"
#include "engine/core/action.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace mortwake {

class Hole;
class Placement;
class SceneObject;
class TeachObject;
class UIText;
class UiImage;

/// The tutorial's chain of steps, as saved. There is no step 0; Teach_End means the chain is over.
enum class TeachStep {
    NONE = -1,
    FirstFight_1 = 1,
    FirstFight_2 = 2,
    WeaponTeach_1 = 3,
    WeaponTeach_2 = 4,
    WeaponTeach_3 = 5,
    WeaponTeach_4 = 6,
    WeaponTeach_5 = 7,
    WeaponTeach_6 = 8,
    WeaponTeach_7 = 9,
    UpgradeWeapon_1 = 10,
    UpgradeWeapon_2 = 11,
    UpgradeWeapon_3 = 12,
    UpgradeWeapon_4 = 13,
    UpgradeWeapon_5 = 14,
    UpgradeWeapon_6 = 15,
    RandomTeach_1 = 16,
    OpenDailyAward = 17,
    OpenBox_1 = 18,
    OpenBox_2 = 19,
    OpenBox_3 = 20,
    OpenEquip_1 = 21,
    OpenEquip_2 = 22,
    OpenEquip_3 = 23,
    Galtiling = 24,
    Teach_End = 25,
};

/// What a step's condition measures.
enum class TeachCondition {
    MaxLevel = 0,
    IsSuccess = 1,
    GoldBOXNum = 2,
    HasSecondNum = 3,
    GetPropNum = 4,
    UsePropNum = 5,
    TeachSkill = 6
};
enum class TeachCompare { Equals = 0, Greater = 1, Less = 2 };
/// How a teach object learns that its step has come.
enum class RecieveTeach { PageRefresh = 0, GlobalMessage = 1, CheckOnEnable = 2 };
/// Where the arrow points from; the arrow turns by the value times 90 degrees.
enum class DIR { UP = 0, LEFT = 1, DOWN = 2, RIGHT = 3 };

/// When and on which page a step may start: conditions measured in order, and the step to jump to when they fail.
struct TeachConditionInfo {
    TeachStep relativeStep = TeachStep::NONE;
    std::string relativePageName;
    bool needJump2TeachStep = false;
    TeachStep jump2Step = TeachStep::NONE;
    std::vector<TeachCondition> _condition;
    std::vector<TeachCompare> _compare;
    std::vector<int> targetValue;  ///< One per condition.

    int conditionNum() const { return static_cast<int>(_condition.size()); }
    /// The measured value of condition `index`.
    int GetContionValue(int index) const;
    /// Whether condition `index` holds against its target value.
    bool ReachCondition(int index) const;
    /// Whether every condition holds, tested in order up to the first that fails (none: true).
    bool ReachAll() const;
};

/// One step a teach object takes part in.
struct RelativeTeachStep {
    TeachStep relativeStep = TeachStep::NONE;
    bool needChangeRecorder = false;
    TeachStep recorderStep = TeachStep::NONE;  ///< Saved when the step ends: a resume point.
    RecieveTeach recieveType = RecieveTeach::PageRefresh;
    DIR arrowDir = DIR::UP;
    bool Optional = false;  ///< A touch outside the hole ends the step too.
    bool isSendTeachMes = false;
};

/// The tutorial: the current step of the chain and its saved resume point, the step conditions, and the dark veil
/// with a hole over the control being taught, an arrow and a short text. Pages ask it on every refresh; teach
/// objects listen to its doTeach event.
class GuideManager : public Component, public IMessageHandler {
public:
    static constexpr const char* TEACH_STEP = "teachStep";
    static constexpr const char* kGetPropNumKey = "TEACH_GETPROP_NUM";
    static constexpr const char* kUsePropNumKey = "TEACH_USEPROP_NUM";
    static constexpr const char* kTeachSkillNumKey = "TEACH_SKILL_NUM";
    static constexpr double kTouchGuardSeconds = 0.2;  ///< Real time the interface ignores touches after a step.

    Ref<Placement> maskRect;
    Ref<Placement> maskBG;
    Ref<UiImage> maskImage;
    Ref<Placement> anchor;
    Ref<Placement> arrowAnchor;
    Ref<Hole> hole;
    std::vector<Ref<UIText>> arrowTeachTxt;  ///< By DIR.
    std::vector<TeachConditionInfo> allConditions;
    TeachStep testStartTeachStep = TeachStep::FirstFight_1;

    TeachStep curStep = TeachStep::NONE;
    const TeachConditionInfo* curTeachCondition = nullptr;
    Ref<TeachObject> curTeachObject;
    Event<TeachStep> doTeach;
    Ref<Placement> teachRectTransform;
    Ref<Placement> teachImageRect;

    /// The manager of the interface root, or nullptr before it wakes.
    static GuideManager* Self();

    TeachStep CurStep() const { return curStep; }
    TeachObject* CurTeachObject() const { return curTeachObject.TryGet(); }
    const TeachConditionInfo* CurTeachCondition() const { return curTeachCondition; }
    TeachStep GetTeachStep() const { return curStep; }
    /// Whether a step is on screen now.
    bool IsMaskShown() const;

    /// Starts the current step when it belongs to page `pagename` and its conditions hold; a step whose
    /// conditions fail may jump the chain to another step, tried at once.
    void CheckTeach(std::string_view pagename);
    void SetTeachStep(TeachStep step);
    /// Writes the step and flushes the preference store.
    void SaveTeachStep(TeachStep step);
    void SaveTeachStep() { SaveTeachStep(curStep); }
    /// Ends the chain for good, as the start's no-tutorial switch asks.
    void SkipAll();

    /// The veil over a control on screen; `objectStep` may be null only for an independent object.
    void SetThisToTeachMask(Placement* targetRectTransform, UiImage* targetImage, TeachObject& teachObject,
                            const RelativeTeachStep* objectStep, std::string_view strKey);
    /// The veil for an object with no rectangle on screen: the hole has no size.
    void SetThisToTeachMask(TeachObject& teachObject, const RelativeTeachStep* objectStep);
    /// Takes the veil down; a chain step moves the chain on and saves its resume point. Does nothing when no
    /// step is shown, so a second tap cannot move the chain twice.
    void SetTeachMaskDisable(const RelativeTeachStep* step, bool independent);
    void SetUIClickCallback(Action<> action);

    void Register(Action<TeachStep> action) { doTeach.AddOnce(std::move(action)); }
    void Remove(const Action<TeachStep>& action) { doTeach.Remove(action); }
    void HandleMessage(GameMessageType type) override { (void)type; }

protected:
    void OnWake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnAfterFrame() override;

private:
    void ShowVeil(TeachObject& teachObject);
    void TurnArrow(const RelativeTeachStep* objectStep);
    void PauseBattle();
    Routine GuardTouches();
    /// The rectangle of `target` in the space of `maskRect`'s parent: centre and size.
    bool RectInVeilSpace(const Placement& target, Vec2& centre, Vec2& size) const;

    static inline Ref<GuideManager> guideMgr_;
};

}  // namespace mortwake
