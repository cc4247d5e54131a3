#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

/// A thrown enemy projectile that flies to a point above its target and hurts what it touches.
// TODO: the flight, the contact and the burst; here is what the bosses hand it.
class EnemyBullet : public Component {
public:
    float damage = 0;
    Vec3 bezierEnd{0};
    Ref<SceneObject> endPoint;  ///< A moving point the flight follows, when set.

    /// Launches from where it stands towards `end`.
    EnemyBullet& Init(float damageOnContact, const Vec3& end) {
        damage = damageOnContact;
        bezierEnd = end;
        return *this;
    }
    void SetPoint(SceneObject* end) { endPoint = end; }
};

}  // namespace mortwake
