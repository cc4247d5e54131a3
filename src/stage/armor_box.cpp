/*
 * Links an ammo station to the player standing in it and fills a meter that reloads the player's
 * bullets. Entering sets the link on both sides and leaving clears both, so neither keeps pointing
 * at the other.
 */
#include "stage/armor_box.h"

#include "battle/player.h"
#include "engine/core/describe.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE(ArmorBox, Component, FIELDS(speed));

void ArmorBox::OnTriggerEnter(Collider& other) {
    if (other.Owner().Tag() != "Player") return;
    Player* standing = other.Owner().GetComponent<Player>();
    if (!standing) return;
    player = standing;
    standing->armorBox = this;
}

void ArmorBox::OnTriggerExit(Collider& other) {
    if (other.Owner().Tag() != "Player") return;
    if (Player* standing = player.TryGet()) {
        standing->HideAddBulletsSlider();
        standing->armorBox = nullptr;
    }
    player = nullptr;
}

// A call with show false empties the meter, so the fill must be unbroken. At speed 3 and a dt of
// 0.1 the meter shows 0.3, 0.6 and 0.9, then 1.2 passes 1 and reloads.
void ArmorBox::DoFill(float dt, bool show) {
    Player* standing = player.TryGet();
    if (!show) {
        value = 0;
        if (standing) standing->HideAddBulletsSlider();
        return;
    }
    value += speed * dt;
    if (!standing) return;
    if (value <= 1) {
        standing->ShowAddBulletsSlider(value);
        return;
    }
    standing->ReloadAllBullet();
    standing->ShowAddBulletsSlider(1);
    value = 0;
    standing->HideAddBulletsSlider();
}

}  // namespace mortwake
