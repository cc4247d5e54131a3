/*
 * Hands out battle props by item id, reusing switched-off ones before making new ones.
 * PutIntoScene chooses a place from the id and goes through UseProp, which finds or instantiates
 * the prop, moves it and activates it. Allies take a separate path: they are made anew for each
 * call and destroyed by Recycle, while props are only switched off. Everything is created under
 * this object, which is kept across scene loads.
 */
#include "stage/game_prop_manager.h"

#include "battle/player.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "stage/prop_data_manager.h"
#include "stage/scene_npc.h"

namespace mortwake {

DESCRIBE(GamePropManager, Component, FIELDS(developerKeys));

namespace {

enum class Placement { Thrown, Worn, Laid, Ally };

// The item id itself is cast to the prop type, so the ids must match the enum's values. An id
// without a case of its own counts as thrown.
Placement PlacementOf(int id) {
    switch (static_cast<GamePropType>(id)) {
        case GamePropType::VACCINES:
        case GamePropType::BANDAGE:
        case GamePropType::ADRENALINE: return Placement::Worn;
        case GamePropType::MINE:
        case GamePropType::ANIMAL_TRAP: return Placement::Laid;
        case GamePropType::UVA: return Placement::Ally;
        default: return Placement::Thrown;
    }
}

}  // namespace

void GamePropManager::OnWake() {
    GetWorld().KeepAcrossLoads(Owner());
}

void GamePropManager::OnFrame() {
    if (developerKeys && Input::KeyDown(Key::Q)) Recycle();
}

GameProp* GamePropManager::GetIdleProp(int id) const {
    for (const Ref<GameProp>& pooled : PropPool) {
        GameProp* prop = pooled.TryGet();
        // Being switched off is the sole mark of an idle prop: a prop returns to the pool when its
        // object is deactivated, with no call to this class.
        if (prop && prop->ID == id && !prop->Owner().ActiveSelf()) return prop;
    }
    return nullptr;
}

GameProp* GamePropManager::UseProp(int id, const Vec3& position, const Vec3& dir) {
    GameProp* prop = GetIdleProp(id);
    if (!prop) {
        const PropData* row = PropDataManager::GetPropData(id);
        if (!row) {
            log::Error("no prop row {}", id);
            return nullptr;
        }
        SceneObject* made = Template::Instantiate(kTemplateFolder + row->Prefab, &Owner());
        prop = made ? made->GetComponent<GameProp>() : nullptr;
        if (!prop) {
            log::Error("the prop template {}{} holds no GameProp", kTemplateFolder, row->Prefab);
            return nullptr;
        }
        // An animal trap is spent with its use and never comes back.
        if (prop->Type != GamePropType::ANIMAL_TRAP) PropPool.emplace_back(prop);
        // Holds the spent-on-use props too, which PropPool leaves out, so that Recycle can still
        // switch them off.
        allPool.emplace_back(made);
    }
    // The position comes before Activate, because activation may set the prop going at once, as a
    // grenade's does with its throw.
    prop->Owner().SetPosition(position);
    prop->Activate(dir);
    return prop;
}

void GamePropManager::PutIntoScene(Player& player, int id) {
    SceneObject& body = player.Owner();
    const Vec3 inFront = body.Position() + body.Forward() * kLayDistance;
    switch (PlacementOf(id)) {
        case Placement::Thrown: {
            SceneObject* from = player.throwPoint.TryGet();
            if (!from) from = &body;
            UseProp(id, from->Position(), from->Forward());
            break;
        }
        case Placement::Worn: {
            // For worn and laid props the direction passed on is the body's Euler angles, not a
            // forward vector as for thrown ones.
            GameProp* prop = UseProp(id, body.Position(), body.EulerAngles());
            SceneObject* point = player.equipPoints.empty() ? nullptr : player.equipPoints.front().TryGet();
            if (prop && point) {
                // UseProp has already activated the prop at the body's position; here it is hung
                // on the first equip point and zeroed there. Without such a point it stays where
                // it was put.
                prop->Owner().SetParent(point, false);
                prop->Owner().SetLocalPosition(Vec3(0));
                prop->Owner().SetLocalRotation(Quat{});
            }
            break;
        }
        case Placement::Laid: UseProp(id, inFront, body.EulerAngles()); break;
        case Placement::Ally:
            if (const PropData* row = PropDataManager::GetPropData(id)) CallAlly(player, row->Prefab);
            break;
    }
}

void GamePropManager::CallAlly(Player& player, const std::string& prefab) {
    SceneObject* made = Template::Instantiate(kTemplateFolder + prefab, &Owner());
    SceneNPC* ally = made ? made->GetComponent<SceneNPC>() : nullptr;
    if (!ally) {
        log::Error("the ally template {}{} holds no SceneNPC", kTemplateFolder, prefab);
        return;
    }
    SceneObject& body = player.Owner();
    made->SetPosition(body.Position() + body.Forward() * kLayDistance);
    made->SetActive(true);
    ally->Init(0, NPCMoveAction::NORMAL_MOVE, 0, kAllyGun);
    allies_.emplace_back(made);
}

// Switching the objects off makes the pooled props idle again for GetIdleProp. allPool keeps its
// entries, and TryGet passes over objects that are gone.
void GamePropManager::Recycle() {
    for (const Ref<SceneObject>& made : allPool) {
        if (SceneObject* object = made.TryGet()) object->SetActive(false);
    }
    // The ally follows the player it was called for; it must not outlive that battle.
    for (const Ref<SceneObject>& ally : allies_) {
        if (SceneObject* object = ally.TryGet()) GetWorld().Destroy(*object);
    }
    allies_.clear();
}

}  // namespace mortwake
