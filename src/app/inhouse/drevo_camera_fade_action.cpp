/*
 * Draws the fade as one texture over the given rectangle, with an alpha taken between from and to.
 */
#include "app/inhouse/drevo_camera_fade_action.h"

#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/ui/gui.h"

namespace mortwake {

void DrevoCameraFadeAlpha::SetTexture(const Color& colour) {
    texture = Texture::FromImage(Image::Filled({1, 1}, colour));
}

// Each fade resets the range, so values set earlier in from and to do not last; the direction
// comes from the value given to OnUpdate.
void DrevoCameraFadeAlpha::OnFade() {
    from = 0;
    to = 1;
}

void DrevoCameraFadeAlpha::OnUpdate(float value) {
    alpha = from + (to - from) * value;
}

void DrevoCameraFadeAlpha::OnGUI(const Rect& pixels) {
    if (!texture) return;
    Color tint = guiColor;
    tint.a = alpha;
    Gui::DrawTexture(pixels, texture, tint);
}

}  // namespace mortwake
