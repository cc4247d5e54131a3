/*
 * Wraps the audio, page and image managers and the widget setters so that store code can call them
 * without null checks: a missing manager or widget makes the call do nothing, or return a null
 * sprite. Setters that write a widget's field directly also mark it dirty.
 */
#include "menu/store/store_ui.h"

#include "app/game_audio_manager.h"
#include "app/image_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "data/items/consume_data.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace mortwake::store_ui {

void Play(UIEffect effect) {
    if (GameAudioManager* audio = GameAudioManager::Instance()) audio->PlaySound(effect);
}

void Tip(std::string_view key) {
    if (UIManager* pages = UIManager::Instance()) pages->ShowTip(key);
}

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* o = object.TryGet()) o->SetActive(shown);
}

void SetText(const Ref<Label>& label, std::string text) {
    Label* l = label.TryGet();
    // An equal text is left alone, so callers may set it on every refresh without dirtying the
    // label.
    if (!l || l->text == text) return;
    l->text = std::move(text);
    l->SetDirty();
}

void SetKey(const Ref<UIText>& label, std::string_view key) {
    if (UIText* l = label.TryGet()) l->SetText(key);
}

void SetSprite(const Ref<UiImage>& image, std::shared_ptr<Sprite> sprite) {
    if (UiImage* i = image.TryGet()) {
        // A null sprite is stored too, so a lookup that finds nothing clears the old picture.
        i->sprite = std::move(sprite);
        i->SetDirty();
    }
}

std::shared_ptr<Sprite> CurrencySprite(ConsumeType type) {
    ImageManager* images = ImageManager::Instance();
    return images ? images->GetSprite(type) : nullptr;
}

std::shared_ptr<Sprite> NamedSprite(std::string_view name) {
    ImageManager* images = ImageManager::Instance();
    return images ? images->GetSprite(name) : nullptr;
}

void SetInteractable(const Ref<Button>& button, bool on) {
    if (Button* b = button.TryGet()) b->SetInteractable(on);
}

void RefreshTopBar() {
    if (UIManager* pages = UIManager::Instance()) pages->RefreshTopBar();
}

}  // namespace mortwake::store_ui
