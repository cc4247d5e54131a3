/*
 * Flies a tracer along a shot: Init places and shows it, and OnFrame moves it until its time or
 * its path runs out.
 */
#include "battle/fire_line.h"

#include "engine/core/describe.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE(FireLine, Component, FIELDS(flySpeed, lifeTime));

void FireLine::Init(const Vec3& start, const Vec3& end) {
    startPos = start;
    dir = math::Normalize(end - start);
    endPos = end - dir * kStopShort;
    Owner().SetPosition(start + dir * kStartAhead);
    Owner().SetActive(true);
    Owner().SetRotation(math::LookRotation(dir));
    canStart = true;
    startLifeTime = Time::Now();
}

void FireLine::OnEnd() {
    canStart = false;
    Owner().SetActive(false);
}

void FireLine::OnFrame() {
    if (!canStart) return;
    if (Time::Now() - startLifeTime > lifeTime) OnEnd();
    SceneObject& self = Owner();
    self.SetPosition(self.Position() + dir * flySpeed * Time::Delta());
    // The product turns zero or negative once endPos is reached or passed. A shot under 9 m starts
    // beyond it.
    if (glm::dot(self.Position() - endPos, -dir) <= 0) OnEnd();
}

}  // namespace mortwake
