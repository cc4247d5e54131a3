/*
 * Hands a DoBomb call on to the linked bomber and does nothing when there is none.
 */
#include "enemies/bomber_evnt_listener.h"

#include "enemies/enemy_bomber.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(BomberEvntListener, Component, FIELDS(bomber), METHODS(DoBomb));

void BomberEvntListener::DoBomb() {
    if (EnemyBomber* owner = bomber.TryGet()) owner->DoBomb();
}

}  // namespace mortwake
