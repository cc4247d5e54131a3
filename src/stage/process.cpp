#include "stage/process.h"

#include "engine/core/describe.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE(Process, Component, FIELDS(randomMission));

Process* Process::Instance() {
    World* world = World::TryCurrent();
    return world ? world->FindComponent<Process>() : nullptr;
}

void Process::Activate() {
    activated_ = true;
}

void Process::SetTaskEnemyKilled(EnemyType type, bool isSimulate) {
    if (!isSimulate) killed_.push_back(type);
}

}  // namespace mortwake
