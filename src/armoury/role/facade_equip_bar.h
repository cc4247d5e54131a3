#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace mortwake {

class RoleFacadeData;
class UiImage;
enum class FacadeType;

/// A slot of the outfit bar: the outfit tried on in that slot, with a mark that drops it. Nothing on the role page
/// hands a bar an outfit yet, so bars keep their empty look.
class FacadeEquipBar : public Component {
public:
    FacadeType facadeType{};
    RoleFacadeData* curFacadeData = nullptr;
    Ref<UiImage> bg, facadeIcon, cancel;
    std::vector<std::shared_ptr<Sprite>> bgSprArr;       ///< Plain, with an outfit.
    std::vector<std::shared_ptr<Sprite>> defaultSprArr;  ///< The empty slot's icon.

    void FacadeSelect(RoleFacadeData* data);
    void Refresh();
    void CancelEquip();

protected:
    void OnDisable() override;
};

}  // namespace mortwake
