#pragma once
// Pictures on a page.

#include <memory>

#include "engine/ui/graphic.h"
#include "engine/ui/image_geometry.h"
#include "engine/ui/sprite.h"

namespace mortwake {

/// Draws a sprite (or a whole texture, or plain colour) over its rectangle: simple, sliced, tiled or filled,
/// tinted by `color`, mirrored on request.
class UiImage : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    /// Used when there is no sprite: a texture and the part of it shown.
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};
    ImageLook look;  ///< Its colour is ignored: `color` tints.

    std::shared_ptr<Texture> MainTexture() const override;
    /// Sets the fill amount, clamped to 0..1 (NaN counts as 0).
    void SetFillAmount(float amount) { look.fillAmount = ImageGeometry::ClampFill(amount); }
    float FillAmount() const { return ImageGeometry::ClampFill(look.fillAmount); }

protected:
    void Build(UiMesh& mesh, const Rect& rect) override;
    bool FieldsChanged() override;

private:
    std::shared_ptr<Sprite> builtSprite_;
    std::shared_ptr<Texture> builtTexture_;
    SpriteCut builtCut_;
    Rect builtUv_;
    ImageLook builtLook_;
};

}  // namespace mortwake
