#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace mortwake {

class Material;

/// Scrolls a material's main texture at a constant rate, wrapping within its bounds.
class DrevoUVAnim : public Component {
public:
    static constexpr const char* kMainTexture = "_MainTex";

    std::shared_ptr<Material> animMaterial;  ///< The renderer's shared material unless set.
    Vec2 offsetSpeed{1, 1};                  ///< Texture widths per second.
    Vec2 offsetMin{-1, -1};
    Vec2 offsetMax{1, 1};

    /// Switches the component off when the material or its main texture is missing.
    void SetMaterial(std::shared_ptr<Material> material);
    Vec2 CurrentOffset() const { return currOffset_; }

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    Vec2 defOffset_{0};
    Vec2 currOffset_{0};
};

}  // namespace mortwake
