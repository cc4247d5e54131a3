#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class ParticleSystem;
class SceneObject;

/// The life of a scene prop: hidden and free in its pool, present but not yet usable, usable.
enum class GamePropState { NONE = 0, DORMANT = 1, ACTIVATE = 2 };

/// The base of every scene prop: drops, weapon pick-ups, chests and traps. It sets itself up afresh every time its
/// object is enabled, so a pooled or re-enabled prop starts anew.
class Prop : public Component {
public:
    Ref<SceneObject> PropObject;  ///< The visible body.
    Ref<ParticleSystem> Effect;
    float Duration = 0;  ///< Seconds of the usable phase; each kind says what it means.

    GamePropState state() const { return state_; }
    void state(GamePropState value) { state_ = value; }

    virtual void Init() {}
    virtual void OnActivate() {}
    virtual void OnHide() {}

protected:
    void OnEnable() override { Init(); }

    float timer = 0;
    float delta = 0;

private:
    GamePropState state_ = GamePropState::NONE;
};

}  // namespace mortwake
