#pragma once
// Small drawing and feedback functions the store's pages and widgets share; included by their .cpp files only.

#include <memory>
#include <string>
#include <string_view>

#include "app/ui_text.h"
#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

class Button;
class Label;
class SceneObject;
class Sprite;
class StoreData;
class UiImage;
class UIText;
enum class ConsumeType;
enum class UIEffect;

namespace store_ui {

void Play(UIEffect effect);
void Tip(std::string_view key);
/// Shows or hides the object of a widget; a missing one is skipped.
void SetShown(const Ref<SceneObject>& object, bool shown);
template <typename T>
void SetShown(const Ref<T>& widget, bool shown) {
    if (T* w = widget.TryGet()) SetShown(Ref<SceneObject>(&w->Owner()), shown);
}
void SetText(const Ref<Label>& label, std::string text);
void SetKey(const Ref<UIText>& label, std::string_view key);
void SetSprite(const Ref<UiImage>& image, std::shared_ptr<Sprite> sprite);
/// The icon of a currency.
std::shared_ptr<Sprite> CurrencySprite(ConsumeType type);
/// A picture by its name in the image lists.
std::shared_ptr<Sprite> NamedSprite(std::string_view name);
void SetInteractable(const Ref<Button>& button, bool on);
/// Redraws the top bar's counters.
void RefreshTopBar();

}  // namespace store_ui
}  // namespace mortwake
