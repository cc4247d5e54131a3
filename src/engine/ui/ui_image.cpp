/*
 * Turns a sprite, or a texture with its uvRect, into one geometry request, and remembers the
 * inputs last seen so that a change can be noticed.
 */
#include "engine/ui/ui_image.h"

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(UiImage, Graphic, FIELDS(sprite, look), METHODS(SetFillAmount));

std::shared_ptr<Texture> UiImage::MainTexture() const {
    return sprite ? sprite->texture : texture;
}

bool UiImage::FieldsChanged() {
    // The cut is compared by value as well, so editing a sprite's cut in place counts as a change
    // although the pointer is the same.
    const SpriteCut cut = sprite ? sprite->cut : SpriteCut{};
    if (sprite == builtSprite_ && texture == builtTexture_ && cut == builtCut_ && uvRect == builtUv_ &&
        look == builtLook_) {
        return false;
    }
    builtSprite_ = sprite;
    builtTexture_ = texture;
    builtCut_ = cut;
    builtUv_ = uvRect;
    builtLook_ = look;
    return true;
}

void UiImage::Build(UiMesh& mesh, const Rect& rect) {
    ImageLook shape = look;
    shape.color = color;
    SpriteCut cut;
    if (sprite) {
        cut = sprite->cut;
        shape.pixelsPerUnit = sprite->pixelsPerUnit;
    } else {
        cut.uv = uvRect;
    }
    ImageGeometry::Build(rect, cut, shape, mesh);
}

}  // namespace mortwake
