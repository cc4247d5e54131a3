#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class SceneNPC;
class UITargetPoint;
class UiImage;

/// One row of the escort bars: a character's health and its marker on the screen, which the pool never hands out
/// again and the task markers' hiding leaves alone.
class FightingNPCHpChild : public Component {
public:
    static constexpr const char* kMarkerSuffix = "(NPC)";

    Ref<SceneNPC> curNpc;
    Ref<UITargetPoint> curTargePoint;
    Ref<UiImage> hpBar;
    bool active = false;  ///< The bar belongs to the current task.

    void Init(SceneNPC* npc, bool isShow, bool tag);
    /// Hides the row and its marker.
    void ResetState();
    void Refresh();
    /// Whether its character still exists.
    bool HasNpc() const { return static_cast<bool>(curNpc); }

protected:
    void OnDisable() override;

private:
    UITargetPoint* Marker();
};

}  // namespace mortwake
