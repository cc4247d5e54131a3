#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class UiImage;

/// The boss's health bar over the task area, with a row of energy segments for a boss with cores.
class BossHPPanel : public Component {
public:
    Ref<UiImage> hpImg;
    std::vector<Ref<UiImage>> energyImgs;  ///< One per core, from the left, each inside an object shown or hidden.
    Ref<SceneObject> energyHpObj;          ///< The row of segments.

    /// Shows that many energy segments (0: none).
    void SetHPNum(int hpNum);
    void SetHp(float hp, float maxhp);
    void SetEnergyHP(int index, float hp, float maxHp);

    float Fill() const;
};

}  // namespace mortwake
