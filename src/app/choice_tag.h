#pragma once

#include <memory>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace mortwake {

class Button;
class UiImage;
class UIText;

/// A selectable tab: its background, icon and name switch between two looks, and a click on the unselected tag
/// selects it and calls back. The base of every page's tabs.
class ChoiceTag : public Component {
public:
    bool isChoice = false;
    Ref<SceneObject> choiceObj;  ///< Shown only while selected.
    Ref<UiImage> bg;
    std::vector<std::shared_ptr<Sprite>> choiceSp;  ///< Unselected, selected.
    Ref<UiImage> itemImg;
    std::vector<std::shared_ptr<Sprite>> choiceTypeSp;  ///< Unselected, selected.
    Ref<UIText> itemName;
    std::vector<Color> colorArr;  ///< Unselected, selected.
    Ref<Button> btn;

    virtual void Init();
    virtual void Refresh();
    void SetChoiceEvent(Action<> callback) { choiceback_ = std::move(callback); }
    /// Selects or clears the tag without calling back.
    void SetIsOn(bool state);
    void OnClick();

protected:
    void OnWake() override { Init(); }
    /// The action set by SetChoiceEvent, for tabs that run it on their own terms.
    const Action<>& ChoiceBack() const { return choiceback_; }

private:
    Action<> choiceback_;
};

}  // namespace mortwake
