#pragma once

#include "app/game_message_type.h"
#include "engine/scene/component.h"

namespace mortwake {

/// A level object that makes the player's receiver broadcast its message on contact.
class TriggerEvntSender : public Component {
public:
    GameMessageType tag = GameMessageType::Translate;
};

}  // namespace mortwake
