/*
 * Keeps a visibility flag and the time of the last departure current from two renderer events,
 * from Watch until OnDestroy takes the handlers off a renderer that still exists.
 */
#include "enemies/enemy_visible_listener.h"

#include "engine/core/describe.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE(EnemyVisibleListener, Component, FIELDS(isVisible, invisibleTime));

void EnemyVisibleListener::Watch(Renderer& body) {
    watched_ = &body;
    body.becameVisible.AddOnce({this, &EnemyVisibleListener::OnBecameVisible});
    body.becameInvisible.AddOnce({this, &EnemyVisibleListener::OnBecameInvisible});
    // The events report changes only, so the present state has to be read once here.
    isVisible = body.IsVisible();
}

// Left at 12 s and asked at 15 s, it gives 3. Coming back on screen does not reset it, so check
// IsVisible first.
float EnemyVisibleListener::InVisibleDuration() const {
    return static_cast<float>(Time::Now()) - invisibleTime;
}

void EnemyVisibleListener::OnBecameVisible() {
    isVisible = true;
}

void EnemyVisibleListener::OnBecameInvisible() {
    isVisible = false;
    invisibleTime = static_cast<float>(Time::Now());
}

void EnemyVisibleListener::OnDestroy() {
    if (Renderer* body = watched_.TryGet()) {
        body->becameVisible.Remove({this, &EnemyVisibleListener::OnBecameVisible});
        body->becameInvisible.Remove({this, &EnemyVisibleListener::OnBecameInvisible});
    }
}

}  // namespace mortwake
