#pragma once

#include "menu/store/box_scene_base.h"

namespace mortwake {

enum class ConsumeType;

/// The stage of the silver and wooden boxes, three cards dealt one after another.
class BoxScene : public BoxSceneBase {
public:
    static constexpr float kCardGap = 0.2f;  ///< Seconds put before each card's flight.
    static constexpr float kShrinkSeconds = 0.3f;

    std::vector<Ref<SceneObject>> boxs;  ///< 1 silver, 2 wooden, 0 any other box.

    void Reset() override;
    void SetBox(ConsumeType boxType);
    void DoCardAnim() override;
    std::vector<Vec3> ReturnCardToUIPos() const;
    using BoxSceneBase::ReturnCardToUIPos;

protected:
    UIScenesType OwnType() const override;
    std::vector<Ref<SceneObject>> BoxModels() const override { return boxs; }
};

}  // namespace mortwake
