/*
 * Shows the hold-to-fire hint until enough firing time has been gathered. Init reads the stored
 * flag and hides the object, Show arms the timer, and OnFrame runs it down between EnterFire and
 * EndFire. Close stores the flag that keeps the hint away from the next Init on.
 */
#include "battle_ui/gatiling_guide.h"

#include "app/ui_text.h"
#include "engine/core/describe.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE(GatilingGuide, Component, FIELDS(enterTime, guideDesTxt), METHODS(EnterFire, EndFire));

void GatilingGuide::OnWake() {
    if (UIText* text = guideDesTxt.TryGet()) text->SetText("HoldON_FIRE");
}

void GatilingGuide::Init() {
    const Preferences* store = Preferences::Current();
    // A missing store reads as 0, the same as a hint not yet completed, so the guide is still
    // needed.
    isNeedGuide = (store ? store->GetInt(kGuideKey, 0) : 0) == 0;
    isGuiding = false;
    Owner().SetActive(false);
}

void GatilingGuide::Show() {
    if (!isNeedGuide) return;
    Owner().SetActive(true);
    isGuiding = false;
    _tempTime = enterTime;
}

void GatilingGuide::EnterFire() {
    if (isNeedGuide) isGuiding = true;
}

void GatilingGuide::EndFire() {
    isGuiding = false;
}

void GatilingGuide::OnFrame() {
    if (!isGuiding) return;
    if (_tempTime > 0)
        _tempTime -= Time::Delta();
    else
        Close();
}

void GatilingGuide::Close() {
    isGuiding = false;
    if (Preferences* store = Preferences::Current()) store->SetInt(kGuideKey, 1);
    Owner().SetActive(false);
}

}  // namespace mortwake
