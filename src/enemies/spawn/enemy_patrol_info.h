#pragma once

#include <memory>
#include <vector>

#include "battle/snipe_mode_path.h"
#include "engine/core/math.h"

namespace mortwake {

/// One point of a fixed patrol path.
struct PatrolPathPoint {
    TransInfo transInfo;  ///< Its position is the point.
    float resetTime = 0;  ///< Seconds of rest on reaching it; 0 or less: no rest.
};

/// The patrol settings of one enemy and where its patrol stands: a free walk about a centre, or a fixed path with
/// rests. The enemy calls it every frame while it patrols.
class EnemyPatrolInfo {
public:
    static constexpr float kDefaultRadius = 3;
    /// Free patrol never picks a target nearer than about a third of the radius.
    static constexpr float kNearShare = 0.3333f * 0.33333f;
    static constexpr float kMinRest = 1;  ///< Seconds of a free patrol's rest.
    static constexpr float kMaxRest = 6;

    Vec3 patrolCenter{0};
    Vec3 patrolTarget{0};
    float patrolRadius = kDefaultRadius;
    float patrolSpeed = 0.5f;  ///< Metres a second.
    std::vector<std::shared_ptr<PatrolPathPoint>> patrolPath;
    bool patrolInPath = false;
    float patrolRestTime = 0;  ///< Seconds of rest left; below 0 the enemy walks.
    int pathIndex = 0;
    bool findPatrolTargetInRest = false;

    /// Keeps the radius and the path; the centre comes from SetPatrolCenter.
    void Init(float radius, const Vec3& center, std::vector<std::shared_ptr<PatrolPathPoint>> path);
    void SetPatrolCenter(const Vec3& position);
    /// At the start, and whenever the enemy reaches its target: a new rest, and on a path the next point.
    void ResetPatrolRestTime();
    /// Whether the enemy rests now; a free patrol's rest runs down only once a new target is found.
    bool InRest(float deltaTime, const Vec3& position);
    void CaculatePatrolRestTime(float deltaTime, const Vec3& position);
    /// A new free-patrol target on the walkable surface, not too near `currentPos`; false when none was found.
    bool DoFindPatrolPoint(const Vec3& currentPos);
};

}  // namespace mortwake
