#pragma once

#include <string>
#include <vector>

#include "app/ui_update_manager.h"
#include "engine/core/action.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace mortwake {

class Button;
class EquipmentData;
class ParticleSystem;
class UIText;
class UiImage;
enum class EquipmentType;

/// One piece in the equipment page's grid: its picture, name and stars, the lock, worn and new marks, and the
/// clock of its running upgrade, which finishes the upgrade once the wait is over.
class EquipmentItem : public UIUpdateBase {
public:
    using ChoiceBack = Action<EquipmentItem*>;

    Ref<UiImage> itemImg;
    Ref<UIText> itemName;
    Ref<SceneObject> selectObj, lockObj, equipObj, isNew;
    std::vector<Ref<SceneObject>> starList;
    Ref<Button> itemBtn;
    std::vector<Color> itemColorArr;  ///< The picture's tint: locked, owned.
    Ref<ParticleSystem> effect;       ///< Played on every press.
    EquipmentData* curData = nullptr;
    bool isSelect = false;

    void Init(EquipmentData* data, ChoiceBack callback);
    void Refresh();
    /// Active exactly for a piece of that slot.
    void Show(EquipmentType type);
    void OnSelect(bool isThis);
    /// Finishes the running upgrade once its wait is over.
    void TimeRefresh();
    /// Ends the running upgrade at once; nothing unless the piece is upgrading.
    void UpgradeSuccess();
    /// What is left of the running upgrade, as hours, minutes and seconds.
    std::string GetTime() const;
    void SelectThis();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int SecondsLeft() const;
    ChoiceBack choiceBack_;
};

}  // namespace mortwake
