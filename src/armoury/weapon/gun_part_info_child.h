#pragma once

#include <memory>
#include <vector>

#include "app/game_message_type.h"
#include "app/ui_update_manager.h"
#include "data/weapon/weapon_part_data.h"
#include "engine/core/action.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/sprite.h"

namespace mortwake {

class GunPartNextValue;
class LineRenderer;
class Placement;
class UIText;
class UiImage;
class WeaponBaseData;

/// One part of the gun on show, pinned by a line to that part on the showroom model: its icon, its attribute with
/// the value at the next level, one bar per level of the current break-through stage, and the clock of a running
/// upgrade, which it finishes once the time is up.
class GunPartInfoChild : public UIUpdateBase, public IMessageHandler {
public:
    static constexpr float Normal_Width = 74.7f;  ///< Of the value text below the cap.
    static constexpr float Max_Width = 160;       ///< Of the value text at the cap, which also says so.

    WeaponPartType partType = WeaponPartType::Bullet;  ///< Set by the panel that makes the entry.
    Ref<UiImage> nameImg;
    std::vector<std::shared_ptr<Sprite>> typeSpriteArr;     ///< By part type - 1.
    std::vector<std::shared_ptr<Sprite>> choiceTypeSprArr;  ///< By part type - 1, while chosen.
    Ref<SceneObject> Choice, pointChoice, pointUnchoice;
    Ref<SceneObject> point;  ///< The marker over the part on screen.
    std::vector<Ref<UiImage>> LevelBarImgs;
    Ref<GunPartNextValue> nextChild;
    Ref<Placement> levelRect;
    Ref<UIText> propretyNameTxt;
    Ref<UiImage> timeImg;
    /// Canvas units; the line is as thin on every screen.
    float lineWidth = 2;
    Color lineColor{0.6f, 0.6f, 0.6f, 1};

    WeaponPartData* curPartData = nullptr;  ///< None when the gun lacks this part.
    WeaponBaseData* curGunData = nullptr;
    Ref<SceneObject> curPartTran;  ///< The part's anchor on the showroom model, or none.
    Ref<SceneObject> curTransform;
    Ref<LineRenderer> line;
    Action<GunPartInfoChild*> clickBack;
    Color lightColor = Color::White(), middleCorlor = Color::White(), darkColor = Color::White();
    bool isUpgrade = false;
    bool isChoice = false;

    void Init();
    void SetColor(const Color& light, const Color& middle, const Color& dark);
    void SetChoiceEvent(Action<GunPartInfoChild*> callback) { clickBack = std::move(callback); }
    void SetData(WeaponBaseData* data, SceneObject* tran);
    /// Active exactly when the entry has both a part and an anchor.
    void Show();
    void Close();
    void Refresh();
    void SetChoice(bool isthis);
    void OnClick();
    void HandleMessage(GameMessageType type) override;
    void OnUpdate() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Pin(const SceneObject& anchor);
    void DrawBars();
};

}  // namespace mortwake
