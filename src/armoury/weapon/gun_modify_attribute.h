#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace mortwake {

class Animator;
class NextValueChild;
class ParticleSystem;
class Slider;
class UiImage;
class WeaponModifyData;
enum class WeaponModifyType;

/// An attribute row of a gun modification: its value against the best, and while chosen the next level's.
class GunModifyAttribute : public Component {
public:
    WeaponModifyData* curModifyData = nullptr;
    Ref<Slider> thisValue, nextValue;
    Ref<NextValueChild> valueChild;
    Ref<UiImage> modifyImg;
    std::vector<std::shared_ptr<Sprite>> modifySprArr;  ///< By modification type - 1.
    Ref<Animator> upanim;
    Ref<ParticleSystem> upeffect;
    bool isChoice = false;

    void Init(WeaponModifyData* data);
    void Refresh();
    void ChoiceCard(WeaponModifyType type);
    void ShowEffect();
};

}  // namespace mortwake
