#pragma once

#include "app/game_message_type.h"
#include "battle/state_key.h"

namespace mortwake {

class Player;
struct InputInfo;

/// One state of the player's upper (arms and body) or lower (legs) machine. Each state is one object shared by
/// every player, so it keeps no data of a player's own; every call names the player it acts on.
class PlayerState {
public:
    virtual ~PlayerState() = default;
    /// What the camera and the interface see of this state.
    virtual StateKey Key() const = 0;
    /// One frame; the base runs the player's touch input (not in a showroom).
    virtual void NextState(Player& player, float deltaTime, InputInfo& inputInfo);
    /// Hits do not pass through the states; the base enters DEAD at no health.
    virtual void OnHit(Player& player, float damage, bool isCritical);
    virtual void OnEnter(Player&) {}
    virtual void OnExit(Player&) {}
    virtual bool CanBreak() const { return true; }
    /// Told first when an animation state with a listener ends.
    virtual void OnActionEnd() {}

protected:
    /// The weight the full-body layer eases to; the upper body takes the rest.
    static void FullBody(Player& player, float weight);
    static void SendMessage(GameMessageType type);
};

}  // namespace mortwake
