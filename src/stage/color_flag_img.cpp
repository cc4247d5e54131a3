/*
 * Shows whether a lamp is lit by tinting its image: kOff when reset, white on success, which
 * leaves the sprite's own colours unchanged. The lit flag and the sprite are stored even when
 * there is no image.
 */
#include "stage/color_flag_img.h"

#include "engine/core/describe.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(ColorFlagImg, Component, FIELDS(curColor, curImg));

UiImage* ColorFlagImg::Image() {
    if (!curImg) curImg = Owner().GetComponent<UiImage>();
    return curImg.TryGet();
}

void ColorFlagImg::Init(std::shared_ptr<Sprite> sprite) {
    curColor = std::move(sprite);
    if (UiImage* image = Image()) image->sprite = curColor;
}

void ColorFlagImg::ResetFlag() {
    lit_ = false;
    if (UiImage* image = Image()) image->color = kOff;
}

void ColorFlagImg::SetSuccess() {
    lit_ = true;
    if (UiImage* image = Image()) image->color = Color::White();
}

}  // namespace mortwake
