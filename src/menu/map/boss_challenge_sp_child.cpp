/*
 * Places the boss challenge's entrance at its anchor on the map, hides it while the passed chapter
 * is 1 or lower, and opens the challenge's pop-up on a tap.
 */
#include "menu/map/boss_challenge_sp_child.h"

#include "engine/core/describe.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "menu/map/ui_map_scene.h"

namespace mortwake {

DESCRIBE(BossChallengeSpChild, SpStageChild, FIELDS(timeTxt, curImg), METHODS(ClickThis));

void BossChallengeSpChild::ReInitTran() {
    FindAnchor(&UIMapScene::SearchBossChallenge);
}

void BossChallengeSpChild::Show() {
    if (PassedChapter() <= 1) {
        Hide();
        return;
    }
    SpStageChild::Show();
}

void BossChallengeSpChild::ClickThis() {
    PlayClick();
    ShowPop("BossChallengePop");
}

}  // namespace mortwake
