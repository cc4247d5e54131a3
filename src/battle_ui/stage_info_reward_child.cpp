/*
 * Fills one currency cell from an amount and a bonus, or hides the whole cell when there is no
 * amount.
 */
#include "battle_ui/stage_info_reward_child.h"

#include <string>

#include "app/image_manager.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(StageInfoRewardChild, Component, FIELDS(curtype, rewardImg, countTxt, precentTxt));

void StageInfoRewardChild::Init(int count, int dropNum, bool isDouble) {
    // The bonus is not looked at here, so a cell with only a bonus is hidden too.
    if (count == 0) {
        Owner().SetActive(false);
        return;
    }
    Owner().SetActive(true);
    const int factor = isDouble ? 2 : 1;
    if (Label* amount = countTxt.TryGet()) amount->text = std::to_string(count * factor);
    if (UiImage* icon = rewardImg.TryGet()) {
        if (ImageManager* images = ImageManager::Instance()) icon->sprite = images->GetSprite(curtype);
    }
    // Doubled, a count of 50 with a bonus of 10 reads 100 and +20.
    if (Label* bonus = precentTxt.TryGet()) bonus->text = dropNum == 0 ? "" : "+" + std::to_string(dropNum * factor);
}

}  // namespace mortwake
