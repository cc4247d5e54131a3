/*
 * Moves a vehicle along a spline and keeps its health and effects. Init binds the route and resets
 * progress and health, after which DoStart, called directly or through a start or stop message,
 * opens or closes the frame step. A step moves the vehicle, tests for a passed node, whose value
 * becomes the wanted speed, reports arrival and then advances the effects. Burning ticks come back
 * through OnDotTick into OnHit, so burns and direct hits share one path to the death message.
 */
#include "battle/player_container.h"

#include <algorithm>

#include "app/global_message.h"
#include "battle/game_scene.h"
#include "battle/player.h"
#include "battle/player_dot.h"
#include "battle_ui/fighting_page.h"
#include "engine/anim/spline_path.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE_ENUM(DistanceType, Moving, Near, Far);
DESCRIBE(PlayerContainer, Component, FIELDS(playerRoot, enemyAttackAnchor, maxHp));

namespace {

FightingPage* BattlePage() {
    GameScene* scene = GameScene::Self();
    Player* rider = scene ? scene->player.TryGet() : nullptr;
    return rider ? rider->uiInGame.TryGet() : nullptr;
}

void Broadcast(GameMessageType type) {
    if (GlobalMessage* bus = GlobalMessage::Instance()) bus->SendGlobalMessage(type);
}

}  // namespace

PlayerContainer::~PlayerContainer() = default;

const Spline* PlayerContainer::Route() const {
    SplinePath* route = spline.TryGet();
    return route ? &route->Path() : nullptr;
}

int PlayerContainer::NodeCount() const {
    const Spline* route = Route();
    return route ? static_cast<int>(route->Nodes().size()) : 0;
}

// An index off the route, or no route at all, reads as 0, so Init on an empty route starts with
// speed 0.
float PlayerContainer::NodeValue(int index) const {
    const Spline* route = Route();
    return route && index >= 0 && index < NodeCount() ? route->Nodes().at(static_cast<size_t>(index)).value : 0;
}

float PlayerContainer::NodeParameter(int index) const {
    const Spline* route = Route();
    return route && index >= 0 && index < NodeCount() ? route->NodeParameter(index) : 0;
}

void PlayerContainer::Init(SplinePath* route) {
    spline = route;
    const int count = NodeCount();
    if (count == 0) log::Error("{}: a container needs a route with nodes", Path());
    curNodeIndex = 0;
    preParam = 0;
    clampedParam = 0;
    // The modulo keeps a one-node route at index 0.
    nextNodeIndex = count > 0 ? 1 % count : 0;
    speed = curSpeed = NodeValue(0);
    hp = maxHp;
    PlaceAt(0, true);
    // Init may run again for a new route; the flag keeps the handler from being registered twice.
    if (!registered_) {
        if (GlobalMessage* bus = GlobalMessage::Instance()) {
            bus->RegisterMessageHandler(*this);
            registered_ = true;
        }
    }
}

void PlayerContainer::OnDestroy() {
    if (!registered_) return;
    if (GlobalMessage* bus = GlobalMessage::Instance()) bus->RemoveMessageHandler(*this);
    registered_ = false;
}

void PlayerContainer::SetPlayer(Player* rider) {
    player = rider;
}

SceneObject* PlayerContainer::PlayerTrans() const {
    Player* rider = player.TryGet();
    return rider ? &rider->Owner() : nullptr;
}

void PlayerContainer::DoStart(bool start) {
    // A destroyed container stays where it was destroyed, whatever starts it later.
    canStart = start && !IsDead();
}

void PlayerContainer::HandleMessage(GameMessageType type) {
    if (type == GameMessageType::Container_Stop) DoStart(false);
    if (type == GameMessageType::Container_Start) DoStart(true);
}

void PlayerContainer::PlaceAt(float param, bool withRotation) {
    const Spline* route = Route();
    if (!route || route->Nodes().empty()) return;
    Owner().SetPosition(route->PositionAt(param));
    if (!withRotation) return;
    const Vec3 along = route->TangentAt(param);
    if (glm::length(along) > 0) Owner().SetRotation(math::LookRotation(along));
}

void PlayerContainer::OnFrame() {
    if (!canStart) return;
    const Spline* route = Route();
    if (!route || route->Nodes().empty()) return;
    const float dt = Time::Delta();
    curSpeed = math::Lerp(curSpeed, speed, math::Clamp01(kSpeedEase * dt));
    // The step is taken in metres, 0.2 m at speed 10 in a 0.02 s frame, and then brought back onto
    // the route, so the pace does not depend on how the route's parameter is spread. It follows
    // Forward, which PlaceAt turned along the route in the previous step.
    const Vec3 aim = Owner().Position() + Owner().Forward() * (dt * curSpeed);
    clampedParam = std::clamp(route->ClosestParameter(aim), 0.0f, 1.0f);
    PlaceAt(clampedParam, true);
    AcrossNode(clampedParam);
    if (!route->Closed() && clampedParam >= kArrived) {
        canStart = false;
        Broadcast(GameMessageType::Container_Arrive);
    }
    // Reached only past the canStart test, so effects stand still while the vehicle is stopped.
    AdvanceDots(dt);
}

bool PlayerContainer::AcrossNode(float param) {
    const int count = NodeCount();
    if (count == 0) return false;
    // When the next node is 0 the route wraps, which shows as the parameter dropping: with 0.98
    // before and 0.01 now, node 0 was passed. This is worked out before preParam takes the new
    // value, or the drop would be lost.
    const bool crossed = nextNodeIndex != 0 ? param >= NodeParameter(nextNodeIndex) : param < preParam;
    preParam = param;
    if (!crossed) return false;
    curNodeIndex = (curNodeIndex + 1) % count;
    nextNodeIndex = (curNodeIndex + 1) % count;
    speed = NodeValue(curNodeIndex);
    return true;
}

void PlayerContainer::OnHit(float damage, PlayerHurtType, const Vec3& origion, HurtEffect) {
    // A container already destroyed takes no more hits, so its death is broadcast once until Init
    // restores its health.
    if (hp <= 0) return;
    hp -= HitCost(damage);
    if (FightingPage* page = BattlePage()) {
        // A hit without a source (a burning tick) stays without one: in the container's frame the world's origin
        // would be a direction, and the page would point the marker at it.
        page->ShowHurtEnemy(origion == Vec3(0) ? Vec3(0) : Owner().InverseTransformPoint(origion));
        page->RefreshContainerHp();  // the page refreshes the bar only for a hit with a source, not for a burn
    }
    if (hp > 0) return;
    canStart = false;
    Broadcast(GameMessageType::Container_Die);
}

void PlayerContainer::OnGetDot(std::shared_ptr<PlayerDot> dot) {
    if (!dot) return;
    // One effect of a type is held at a time: a second one renews the held one's duration and is
    // itself dropped, so two burns do not add up their damage.
    for (const auto& held : dotList) {
        if (held->dotType == dot->dotType) {
            held->RefreshDot(dot->duration);
            if (dot->dotType == DotType::BURNING) ShowBurning(dot->duration);
            return;
        }
    }
    dot->BindDotAction({this, &PlayerContainer::OnDotTick}, {this, &PlayerContainer::OnDotOver});
    dotList.push_back(dot);
    // Only fire shows the burning overlay; a slow or a stun on a vehicle shows nothing.
    if (dot->dotType == DotType::BURNING) ShowBurning(dot->duration);
}

void PlayerContainer::ShowBurning(float seconds) {
    burnOverlayLeft_ = seconds;
    if (FightingPage* page = BattlePage()) page->FireHurtEffectShow(true);
}

void PlayerContainer::RunDownBurnOverlay(float dt) {
    // Stops at zero, so that the overlay is hidden once and not on every call.
    if (burnOverlayLeft_ <= 0) return;
    burnOverlayLeft_ -= dt;
    if (burnOverlayLeft_ > 0) return;
    if (FightingPage* page = BattlePage()) page->FireHurtEffectShow(false);
}

void PlayerContainer::OnDotTick(PlayerDot& dot) {
    GameScene* scene = GameScene::Self();
    Player* rider = scene ? scene->player.TryGet() : nullptr;
    if (dot.dotType == DotType::BURNING && rider && rider->isCanDebuff)
        OnHit(dot.dmg, PlayerHurtType::Normal, Vec3(0), HurtEffect::NONE);
}

void PlayerContainer::OnDotOver(PlayerDot& dot) {
    // Read before the erase, which may release the last owner of `dot`.
    const bool burning = dot.dotType == DotType::BURNING;
    std::erase_if(dotList, [&dot](const std::shared_ptr<PlayerDot>& held) { return held.get() == &dot; });
    if (burning) {
        burnOverlayLeft_ = 0;
        if (FightingPage* page = BattlePage()) page->FireHurtEffectShow(false);
    }
}

void PlayerContainer::AdvanceDots(float dt) {
    // A tick may end an effect or destroy the container: walk a copy, skipping what went meanwhile.
    const auto snapshot = dotList;
    // The copy shares ownership, so an effect that is removed during its own tick stays alive
    // until the loop ends.
    for (const auto& dot : snapshot) {
        if (std::find(dotList.begin(), dotList.end(), dot) == dotList.end()) continue;
        dot->DoCaculate(dt);
    }
}

}  // namespace mortwake
