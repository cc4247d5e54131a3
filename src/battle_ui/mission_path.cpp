#include "battle_ui/mission_path.h"

#include "battle/game_scene.h"
#include "battle/player.h"
#include "battle_ui/mission_path_elf.h"
#include "engine/core/describe.h"
#include "engine/nav/navigation.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE(MissionPath, Component, FIELDS(PathRender, ElfObject, CheckTime, player, targetTran, ct, canDraw));

namespace {

Vec3 Lifted(const Vec3& point) {
    return point + Vec3(0, MissionPath::kLift, 0);
}

}  // namespace

void MissionPath::OnWake() {
    // A renderer inside a page would be drawn by the page's camera; the route belongs to the battle camera.
    if (SceneObject* route = Route()) {
        route->SetParent(nullptr, true);
        // It stays with the page, which serves every battle.
        route->GetWorld().KeepAcrossLoads(*route);
        route->SetActive(Owner().ActiveInHierarchy());
    }
}

void MissionPath::OnEnable() {
    if (SceneObject* route = Route()) route->SetActive(true);
}

void MissionPath::OnDisable() {
    if (SceneObject* route = Route()) route->SetActive(false);
}

void MissionPath::OnDestroy() {
    if (SceneObject* route = Route()) route->GetWorld().Destroy(*route);
}

SceneObject* MissionPath::Route() const {
    LineRenderer* line = PathRender.TryGet();
    return line ? &line->Owner() : nullptr;
}

void MissionPath::Init() {
    GameScene* scene = GameScene::Self();
    Player* self = scene ? scene->player.TryGet() : nullptr;
    player = self ? &self->Owner() : nullptr;
}

void MissionPath::Show() {
    Owner().SetActive(true);
    canDraw = true;
}

void MissionPath::Hide() {
    canDraw = false;
    Owner().SetActive(false);
}

MissionPathElf* MissionPath::GetIdleElf() {
    for (const Ref<MissionPathElf>& elf : Elfs) {
        if (MissionPathElf* found = elf.TryGet(); found && !found->Owner().ActiveSelf()) return found;
    }
    SceneObject* made = Template::Instantiate(ElfObject, Route() ? Route() : &Owner());
    MissionPathElf* elf = made ? made->GetComponent<MissionPathElf>() : nullptr;
    if (elf) Elfs.emplace_back(elf);
    return elf;
}

void MissionPath::DrowMissionPath() {
    SceneObject* from = player.TryGet();
    SceneObject* to = targetTran.TryGet();
    // The target may have gone with its task; a route to nowhere is no guide.
    if (!from || !to) {
        Hide();
        return;
    }
    NavPath found;
    // A way that ends short of a target off the walkable area still counts: it is refreshed as the player moves.
    bool reached = Navigation::CalculatePath(from->Position(), to->Position(), kWalkableAreas, found);
    path = found.corners;
    if (path.empty()) {
        Hide();
        return;
    }
    canDraw = reached;
    if (LineRenderer* line = PathRender.TryGet()) {
        line->SetPositionCount(static_cast<int>(path.size()));
        for (size_t i = 0; i < path.size(); ++i) line->SetPosition(static_cast<int>(i), Lifted(path[i]));
    }
    path.front() = from->Position();
    if (MissionPathElf* elf = GetIdleElf()) elf->Show(path);
}

void MissionPath::OnFrame() {
    SceneObject* self = player.TryGet();
    if (!self || !canDraw) return;
    if (ct < CheckTime) {
        ct += Time::Delta();
    } else {
        ct = 0;
        DrowMissionPath();
    }
    LineRenderer* line = PathRender.TryGet();
    if (canDraw && line && line->PositionCount() > 0) line->SetPosition(0, Lifted(self->Position()));
}

}  // namespace mortwake
