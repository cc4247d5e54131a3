#pragma once

#include <vector>

#include "app/singleton.h"
#include "engine/core/ref.h"
#include "stage/drop_prop.h"

namespace mortwake {

enum class StagePropTargetType;

/// The pool of pick-ups that dying enemies and opened chests throw out. It lives across scene loads with every
/// pick-up under it, makes three of each kind in advance and grows a kind only when all of it is in use.
class PropManager : public Singleton<PropManager> {
public:
    static constexpr const char* kTemplateFolder = "Prefabs/GameProps/";
    /// Pick-ups of each kind made when the pool is first made.
    static constexpr int kMadeInAdvance = 3;
    /// Metres above a dying enemy's point at which its drops start.
    static constexpr float kMonsterLift = 1.2f;

    /// Every pick-up ever made, in order of making.
    std::vector<Ref<DropProp>> pool;

    /// Drops at `point` what the stage's drop table gives that kind of dropper; `id` 0 lets the stage's own list
    /// choose the group, a chest passes its own.
    void ShowDropItems(const SceneObject& point, StagePropTargetType type, int id);
    /// Places one pick-up carrying item `id`; an id of no pick-up kind places nothing.
    void CreateDropProp(int id, const SceneObject& point, DropMode mode);
    /// Hides every pick-up; the battle page calls it when it closes.
    void RecycleDrops();

protected:
    void OnWake() override;

private:
    DropProp* Make(DropType kind);
};

}  // namespace mortwake
