#pragma once

#include <memory>
#include <vector>

#include "menu/map/sp_stage_child.h"

namespace mortwake {

class LocalMoveTool;
struct Sprite;

/// The entrance of a stage that sets the weapon: it shows that weapon's kind and bobs when its choice changes.
class SpGunStageChild : public SpStageChild {
public:
    Ref<LocalMoveTool> imgMove;
    Ref<UiImage> gunImg;
    std::vector<std::shared_ptr<Sprite>> GunSprArr;  ///< By weapon type.

    void ReInitTran() override;
    void Refresh() override;
    void SetChoice(bool choice) override;
};

}  // namespace mortwake
