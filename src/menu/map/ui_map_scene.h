#pragma once

#include <vector>

#include "engine/core/action.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Camera;
class SceneObject;
class UIMapChapter;

/// The 3D chapter map behind the map page: chapters side by side, a camera root that the player drags sideways
/// within a chapter (with inertia, inside bounds) and that glides from chapter to chapter along a curve, telling
/// the page when a move starts, reaches its middle and ends, where the camera stands and whether a finger drags.
class UIMapScene : public Component {
public:
    Ref<SceneObject> cameraRoot;  ///< What moves; every position below is in its parent's space.
    Ref<Camera> mapCamera;        ///< Projects the anchors for the stage buttons.
    std::vector<Ref<UIMapChapter>> chapterRoot;
    int curChapter = 1;
    float moveTime = 1;  ///< Seconds of a chapter move.
    Curve moveCurve = Curve::Line(1, 0, 1);
    float left = -10, right = 10;  ///< Bounds of the camera's x offset from the chapter root, metres.
    float deltaRange = 2;          ///< Width of the edge zones inside the bounds, metres.
    float PhoneSpeed = 0.1f;       ///< Metres of drag per pixel a finger moves in a frame.
    float moveSpeed = 0.2f;        ///< The inertia factor each finger move sets.
    float reduceSpeed = 0.008f;    ///< What the inertia factor loses each second.
    float startDistance = 80;      ///< Pixels a swipe at an edge needs to change chapter.

    /// Shows or hides the whole map.
    void Show(bool isOn);
    /// Jumps to chapter 1 with the earlier callbacks, then keeps these. `touchEnable` is told when a finger drags.
    void Init(Action<int> start, Action<> half, Action<> end, Action<int> lrAction, Action<bool> touchEnable);
    /// `stageID` is the stage number within the chapter; a move time of -1 is `moveTime`.
    void MoveChapter(int chapter, float movetime, int stageID);
    UIMapChapter* GetChapter(int chaterID) const;
    SceneObject* SearchStagePos(int chapter, int stage) const;
    SceneObject* SearchInfiteSniper(int chapter) const;
    SceneObject* SearchSpEntrance(int chapter) const;
    SceneObject* SearchReward(int chapter) const;
    SceneObject* SearchUnlimitedHunting(int chapter) const;
    SceneObject* SearchBossChallenge(int chapter) const;
    /// -1 at the left edge of the chapter, 1 at its right edge, else 0.
    int CheckChapteLimb() const;
    /// Whether an interface element lies under the pointer.
    bool CheckIsUI() const;
    void OnBeginDrag(Vec2 pos);
    /// `isTouch`: a finger moved this frame (rather than inertia carrying the map).
    void OnDrag(Vec2 pos, bool isTouch);
    void MoveSomeDistance(Vec2 delta);
    void OnEndDrag(Vec2 pos);

    bool IsMoving() const { return isMove_; }
    float BufferSpeed() const { return bufferSpeed_; }

protected:
    void OnFrame() override;

private:
    /// An object's position in the camera root's parent space.
    Vec3 InMapSpace(const SceneObject& object) const;
    Vec3 ChapterOrigin() const;
    void StepMove();
    void ReadPointer();

    Action<int> startCallback_;
    Action<> halfCallback_, endCallback_;
    Action<int> showLRBtn_;
    Action<bool> setMapPageBtnEnable_;
    Vec3 startPos_{0}, targetPos_{0};
    bool isMove_ = false;
    float time_ = 0;
    bool halfBackFlag_ = false;
    float bufferSpeed_ = 0;
    float posx_ = 0, posy_ = 0;
    Vec2 beginPos_{0};
    int changeStart_ = 0;
    bool isUI_ = false;
};

}  // namespace mortwake
