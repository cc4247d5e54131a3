/*
 * Fills one target line with description, number and icon, all in one tint picked by whether the
 * target is met. Init does all the drawing; the message handler is registered while the line is
 * enabled but reacts to nothing.
 */
#include "menu/map/stage_info_target_child.h"

#include <string>

#include "app/global_message.h"
#include "app/image_manager.h"
#include "app/ui_text.h"
#include "data/stages/stage_target_data.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(StageInfoTargetChild, Component, FIELDS(finishImg, describeTxt, precentUpTxt, finishColor, targePrecent));

void StageInfoTargetChild::OnEnable() {
    if (GlobalMessage* bus = Bus()) bus->RegisterMessageHandler(*this);
}

void StageInfoTargetChild::OnDisable() {
    if (GlobalMessage* bus = Bus()) bus->RemoveMessageHandler(*this);
}

void StageInfoTargetChild::Init(const StageTargetData* data, int precent, bool isFinish) {
    targePrecent = static_cast<float>(precent);
    // Both colours must be present before either is used; a shorter list gives white instead of an
    // index out of range.
    const Color tint = finishColor.size() >= 2 ? finishColor.at(isFinish ? 1 : 0) : Color::White();
    if (UIText* description = describeTxt.TryGet()) {
        description->SetText(data ? data->describe : "");
        description->SetColor(tint);
    }
    if (Label* number = precentUpTxt.TryGet()) {
        number->text = std::to_string(precent);
        number->color = tint;
    }
    if (UiImage* icon = finishImg.TryGet()) {
        // Without data the icon keeps its last sprite, though it is still tinted.
        if (data)
            if (ImageManager* images = ImageManager::Instance()) icon->sprite = images->GetSprite(data->icon);
        icon->color = tint;
        icon->SetDirty();
    }
}

}  // namespace mortwake
