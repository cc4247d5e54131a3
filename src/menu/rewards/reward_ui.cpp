/*
 * Keeps no state: each helper looks up what it needs on the call and does nothing, or falls back
 * to a default, when a part is missing.
 */
#include "menu/rewards/reward_ui.h"

#include "app/image_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "data/data_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"

namespace mortwake::reward_ui {
namespace {

// Alpha is kept, so a darker look is no more transparent.
Color Darker(const Color& color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

}  // namespace

Color PickColor(const std::vector<Color>& colors, size_t index) {
    return index < colors.size() ? colors.at(index) : Color::White();
}

void TintButton(const Ref<Button>& button, const Ref<UIText>& caption, const Color& color) {
    // Button and caption are handled apart, so one is tinted without the other. A channel of 0.5
    // becomes 0.475 when highlighted and 0.4 when pressed.
    if (Button* b = button.TryGet()) {
        b->normalColor = color;
        b->highlightedColor = Darker(color, 0.95f);
        b->pressedColor = Darker(color, 0.8f);
    }
    if (UIText* label = caption.TryGet()) label->SetColor(color);
}

void SetButtonSprite(const Ref<Button>& button, ButtonType type) {
    Button* b = button.TryGet();
    ImageManager* images = ImageManager::Instance();
    UiImage* picture = b ? b->Owner().GetComponent<UiImage>() : nullptr;
    if (!picture || !images) return;
    picture->sprite = images->GetButton(type);
    // Marks the image as changed after its sprite field is set directly.
    picture->SetDirty();
}

bool DebugAllowed() {
    DataManager* hub = DataManager::Instance();
    return hub && hub->isTest;
}

void JumpTo(int goToPage) {
    if (UIManager* pages = UIManager::Instance()) pages->JumpPage(static_cast<GoToPageType>(goToPage));
}

}  // namespace mortwake::reward_ui
