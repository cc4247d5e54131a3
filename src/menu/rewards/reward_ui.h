#pragma once
// Drawing helpers the reward pop-ups share; included by their .cpp files only.

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace mortwake {

class Button;
enum class ButtonType;
class UIText;

namespace reward_ui {

/// Entry `index` of a template's colour list, white when the list is short.
Color PickColor(const std::vector<Color>& colors, size_t index);
/// Tints a claim or go-to button and its caption alike, in every look but the greyed one.
void TintButton(const Ref<Button>& button, const Ref<UIText>& caption, const Color& color);
/// The button's picture from the sprite finder's button kinds.
void SetButtonSprite(const Ref<Button>& button, ButtonType type);
/// Debug controls act and show only in the test mode, where renewing rewards at will does no harm.
bool DebugAllowed();
/// Opens what a task or achievement row leads to (a `GoToPageType` value from the tables).
void JumpTo(int goToPage);

}  // namespace reward_ui
}  // namespace mortwake
