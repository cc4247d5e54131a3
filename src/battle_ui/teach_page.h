#pragma once

#include "app/game_page.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace mortwake {

class SceneObject;
class UIText;

/// The battle lessons of the first stage.
enum class GameTeachType { NONE = 0, MOVE = 1, SHOOT = 2 };

/// The overlay of a battle lesson: a movement lesson lets the player move but not turn, a shooting lesson turn
/// but not move; either ends after a sideways swipe or a moment after the first touch. It sits over the battle
/// without joining the page manager's stack, and draws nothing that takes a touch, so play sees every finger.
class TeachPage : public GamePage {
public:
    GameTeachType teachType = GameTeachType::NONE;
    Ref<UIText> teachTipTxt;
    Ref<SceneObject> moveTeach;
    Ref<SceneObject> shotTeach;
    Vec2 inputPos{0, 0};
    float moveTime = 1;  ///< Seconds after the first touch-down at which a lesson ends by itself.
    float shotTime = 1;  ///< Kept beside moveTime; both kinds of lesson end after moveTime.
    float touchTime = 0;
    bool isTouch = false;

    void SetTeach(GameTeachType _teach);
    void Show() override;
    void Hide() override;
    void Close() override;
    void MoveEnd();
    void ShootEnd();
    void OnPointerDown(Vec2 position);
    void OnPointerUp(Vec2 position);

protected:
    void OnFrame() override;

private:
    void EndLesson();
    /// Pixels a swipe must cross sideways to end the lesson.
    static int SwipeWidth();

    int fingerId_ = -1;  ///< The touch this lesson follows, -1 before the first.
};

}  // namespace mortwake
