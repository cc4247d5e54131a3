#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/resources.h"

namespace mortwake {

class Material;
class MeshRenderer;
class Texture;

/// Puts a skin's mask on a gun model by swapping its materials' shader. The materials are shared, so every
/// object using them changes.
class WeaponSkin : public Component {
public:
    static constexpr const char* kPlainShader = "Custom/Standard_FixGI";
    static constexpr const char* kSkinShader = "Custom/Standard_SkinMask";

    std::vector<Ref<MeshRenderer>> allRenderers;
    std::shared_ptr<Material> mat;  ///< The material changed last.

    /// The skin's mask, or the plain look for none.
    void SetSkin(Asset<Texture> texture);
    void ResetSkin() { SetSkin(nullptr); }
};

}  // namespace mortwake
