#pragma once

#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Label;
class RoleData;
class RoleFacadeData;
class UIText;
class UiImage;
enum class FacadeType;

/// One outfit in the outfit grid: its picture and name, its price while locked, and the worn, new and selection
/// marks. A tap on an owned outfit of an owned role puts it on or takes it off.
class FacadeItem : public Component {
public:
    using ChoiceBack = Action<FacadeItem*>;

    Ref<UIText> facadeName;
    Ref<UiImage> facadeImg;
    Ref<SceneObject> equip;
    Ref<UIText> equipedTxt;  ///< Optional.
    Ref<SceneObject> price;
    Ref<UiImage> priceType;
    Ref<Label> priceNum;
    Ref<UiImage> cart;
    Ref<SceneObject> choice;
    Ref<SceneObject> isNew;  ///< Optional.
    RoleFacadeData* facadeData = nullptr;
    bool isSelect = false;

    void Init(RoleFacadeData* data, ChoiceBack choice);
    void Refresh();
    void OnSelect(bool isThis);
    /// Active exactly for an outfit of `role` in slot `type` (None: any slot).
    void Show(const RoleData& role, FacadeType type);
    void ChoiceThis();

protected:
    void OnWake() override;

private:
    ChoiceBack choiceBack_;
};

}  // namespace mortwake
