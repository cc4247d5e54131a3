#include "enemies/spawn/enemy_patrol_info.h"

#include "engine/core/describe.h"
#include "engine/core/random.h"
#include "engine/nav/navigation.h"

namespace mortwake {

DESCRIBE(PatrolPathPoint, void, FIELDS(transInfo, resetTime));
DESCRIBE(EnemyPatrolInfo, void,
         FIELDS(patrolCenter, patrolTarget, patrolRadius, patrolSpeed, patrolPath, patrolInPath, patrolRestTime,
                pathIndex, findPatrolTargetInRest));

namespace {

constexpr NavAreaMask kWalkableOnly = 1;

}  // namespace

void EnemyPatrolInfo::Init(float radius, const Vec3&, std::vector<std::shared_ptr<PatrolPathPoint>> path) {
    patrolRadius = radius;
    patrolPath = std::move(path);
}

void EnemyPatrolInfo::SetPatrolCenter(const Vec3& position) {
    patrolCenter = position;
    ResetPatrolRestTime();
}

void EnemyPatrolInfo::ResetPatrolRestTime() {
    if (!patrolInPath) {
        patrolRestTime = Random::Shared().Range(kMinRest, kMaxRest);
        findPatrolTargetInRest = false;
        return;
    }
    if (patrolPath.empty()) return;
    const PatrolPathPoint& here = *patrolPath.at(pathIndex);
    if (here.resetTime > 0) patrolRestTime = here.resetTime;
    pathIndex = (pathIndex + 1) % static_cast<int>(patrolPath.size());
    patrolTarget = patrolPath.at(pathIndex)->transInfo.position;
    findPatrolTargetInRest = true;
}

bool EnemyPatrolInfo::InRest(float deltaTime, const Vec3& position) {
    if (patrolRestTime < 0) return false;
    CaculatePatrolRestTime(deltaTime, position);
    return true;
}

void EnemyPatrolInfo::CaculatePatrolRestTime(float deltaTime, const Vec3& position) {
    if (findPatrolTargetInRest)
        patrolRestTime -= deltaTime;
    else
        findPatrolTargetInRest = DoFindPatrolPoint(position);
}

bool EnemyPatrolInfo::DoFindPatrolPoint(const Vec3& currentPos) {
    const Vec3 candidate = patrolCenter + Random::Shared().InsideUnitSphere() * patrolRadius;
    NavHit hit;
    if (!Navigation::FindNearest(candidate, patrolRadius, kWalkableOnly, hit)) return false;
    const Vec3 offset = hit.position - currentPos;
    if (glm::dot(offset, offset) < patrolRadius * patrolRadius * kNearShare) return false;
    patrolTarget = hit.position;
    return true;
}

}  // namespace mortwake
