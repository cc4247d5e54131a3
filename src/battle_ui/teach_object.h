#pragma once

#include <string>
#include <vector>

#include "app/game_message_type.h"
#include "battle_ui/guide_manager.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Placement;
class SceneObject;
class UiImage;

/// What a teach object marks: a control on screen, or an object in the 3D scene.
enum class TeachObjectType { RectTransform = 0, BoxCollider = 1 };

/// Marks one control (or scene object) as what to tap in one or more tutorial steps: it hears its steps from a
/// page refresh, a broadcast or its own enabling, asks the tutorial for the veil over it, holds a running battle
/// meanwhile, and ends the step when tapped. An independent one is a one-off lesson outside the chain, kept done
/// under its own preference key.
class TeachObject : public Component, public IMessageHandler {
public:
    static constexpr int RecorderComplete = 1;
    static constexpr int RecorderUnDone = 0;
    static constexpr int kUsePropHurt = 20;  ///< Health taken so that the healing lesson has something to heal.

    TeachObjectType _type = TeachObjectType::RectTransform;
    std::vector<RelativeTeachStep> relativeStep;
    Ref<Placement> targetRecttransform;
    Ref<UiImage> targetMaskImage;
    bool isIndependent = false;
    std::string independentRecorderKey;
    TeachConditionInfo independentCondition;  ///< Only its three lists are read.
    std::string teachStr = "CLICK_AWAY";      ///< Text key of the arrow's label.

    const RelativeTeachStep* curStep = nullptr;
    int normalLayer = 0;
    int independentState = RecorderUnDone;

    void CheckTeachValid(TeachStep step);
    void HandleMessage(GameMessageType type) override;
    void SetThisToTeachMask();
    void OnTeachBtnClicked();
    /// Whether this object's step is on screen now.
    bool IsTeaching() const;

    static void SetLayerRecursivly(SceneObject& trans, int layer);
    static void SetAllEnermyMoveState(bool canMove);

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    /// The first record for `step`, or null.
    const RelativeTeachStep* FindStep(TeachStep step) const;
    void EnableCheck();
    void PrepareUsePropLesson() const;
};

}  // namespace mortwake
