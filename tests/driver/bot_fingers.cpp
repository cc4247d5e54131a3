#include "driver/bot_fingers.h"

#include "battle/input_controller.h"
#include "desktop/widgets.h"
#include "driver/driver.h"
#include "engine/platform/application.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"

namespace mortwake {

namespace {

/// Shares of the screen where a thumb and a turning finger rest by habit.
constexpr Vec2 kThumbHome{0.18f, 0.3f};
constexpr Vec2 kTurnHome{0.7f, 0.55f};

}  // namespace

std::optional<Vec2> BotFingers::FreePoint(bool right) const {
    Vec2 screen = Application::ScreenSize();
    const EventSystem* events = driver_.GetWorld().TryGet<EventSystem>();
    Vec2 home = (right ? kTurnHome : kThumbHome) * screen;
    // Look around the usual place, nearest first, in steps of a twentieth of the screen.
    for (int ring = 0; ring < 6; ++ring) {
        for (int dx = -ring; dx <= ring; ++dx) {
            for (int dy = -ring; dy <= ring; ++dy) {
                if (std::max(std::abs(dx), std::abs(dy)) != ring) continue;
                Vec2 p = home + Vec2(dx, dy) * screen / 20.0f;
                bool onHalf = right ? p.x >= screen.x / 2 : p.x < screen.x / 2;
                if (!onHalf || p.x < 0 || p.y < 0 || p.x >= screen.x || p.y >= screen.y) continue;
                if (!events || !events->IsOverPage(p)) return p;
            }
        }
    }
    return std::nullopt;
}

void BotFingers::Press(Finger& finger, Vec2 at) {
    finger.down = true;
    finger.at = finger.home = at;
    driver_.Touch(finger.id, Input::TouchAction::Down, at);
}

void BotFingers::MoveTo(Finger& finger, Vec2 at) {
    if (!finger.down || at == finger.at) return;
    finger.at = at;
    driver_.Touch(finger.id, Input::TouchAction::Move, at);
}

void BotFingers::Release(Finger& finger) {
    if (!finger.down) return;
    finger.down = false;
    driver_.Touch(finger.id, Input::TouchAction::Up, finger.at);
}

void BotFingers::Land() {
    // A finger lifted this frame lands anew only in the next, so that the game sees it begin.
    if (thumb_.down || restFrames_ > 0) return;
    auto left = FreePoint(false);
    auto right = FreePoint(true);
    if (!left || !right) return;
    Press(thumb_, *left);
    Press(turn_, *right);
    landedFrames_ = 0;
}

void BotFingers::Keep(const InputController* input) {
    if (restFrames_ > 0) --restFrames_;
    if (!thumb_.down || !turn_.down) return;
    if (++landedFrames_ <= 2 || !input || input->CtrlMode() != ControlMode::TWO_SIDE) return;
    if (input->thumbTouchFingerId != thumb_.id || input->moveTouchFingerId != turn_.id) Lift();
}

void BotFingers::Lift() {
    Release(thumb_);
    Release(turn_);
    Release(fire_);
    turnLandsIn_ = 0;
    restFrames_ = 1;
}

void BotFingers::Push(Vec2 radii) {
    if (landedFrames_ == 0) return;  // the ring is centred where the thumb lands: it pushes from the next frame
    float radius = InputController::RadiusFor(Application::ScreenSize().x);
    MoveTo(thumb_, thumb_.home + radii * radius);
}

void BotFingers::Turn(Vec2 pixels) {
    if (turnLandsIn_ > 0) {
        // It lands behind the thumb and before the fire finger, which waits for it.
        if (--turnLandsIn_ == 0) Press(turn_, turn_.home);
        return;
    }
    if (!thumb_.down || pixels == Vec2(0)) return;
    Vec2 to = turn_.at + pixels;
    if (glm::length(to - turn_.home) > kTurnRoam) {
        Release(turn_);
        Release(fire_);
        turnLandsIn_ = 1;
        return;
    }
    MoveTo(turn_, to);
}

bool BotFingers::Fire(bool hold, SceneObject* button) {
    if (!hold || !button) {
        Release(fire_);
        return !hold;
    }
    if (fire_.down) return true;
    if (turnLandsIn_ > 0 || !turn_.down) return false;
    std::string error;
    auto at = Widgets::TapPointOf(driver_.GetWorld(), *button, &error);
    if (!at) return false;
    Press(fire_, *at);
    return true;
}

}  // namespace mortwake
