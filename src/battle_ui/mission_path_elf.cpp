/*
 * Moves a runner through a list of points, one step a frame, and switches its object off at the
 * end. OnFrame advances the clock, toggles the visible child and calls MoveAsPath, which calls
 * Hide once the index has passed the last point.
 */
#include "battle_ui/mission_path_elf.h"

#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE(MissionPathElf, Component, FIELDS(Child, Speed, index, countdown));

void MissionPathElf::Show(std::vector<Vec3> _path) {
    Path = std::move(_path);
    // Point 0 is where the run starts, so the first corner to reach is point 1.
    index = 1;
    countdown = 0;
    if (!Path.empty()) Owner().SetPosition(Path.front());
    if (SceneObject* shown = Child.TryGet()) shown->SetActive(false);
    Owner().SetActive(true);
}

void MissionPathElf::Hide() {
    Path.clear();
    Owner().SetActive(false);
}

void MissionPathElf::OnFrame() {
    if (Path.empty()) return;
    countdown += Time::Delta();
    if (SceneObject* shown = Child.TryGet()) shown->SetActive(countdown > kShowFrom && countdown <= kShowUntil);
    MoveAsPath();
}

void MissionPathElf::MoveAsPath() {
    if (index >= static_cast<int>(Path.size())) {
        Hide();
        return;
    }
    SceneObject& runner = Owner();
    float step = Speed * Time::Delta();
    Vec3 corner = Path.at(static_cast<size_t>(index));
    Vec3 toCorner = corner - runner.Position();
    // With Speed 4 and a 0.02 s frame the step is 0.08; a nearer corner counts as reached, and the
    // runner heads for the next one a frame later.
    if (glm::length(toCorner) < step) {
        ++index;
        return;
    }
    runner.SetRotation(math::LookRotation(glm::normalize(toCorner)));
    runner.SetPosition(runner.Position() + runner.Forward() * step);
}

}  // namespace mortwake
