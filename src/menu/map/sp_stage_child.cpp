/*
 * Gives map entrances their shared behaviour: the highlight, the tap, the name label and the ride
 * over a 3D anchor. A tap asks the map page through `ChoiceSpStage` and does not touch `isChoice`
 * itself; `SetChoice` does that. `FindAnchor` looks up by `curChapter`, so `Init` has to store the
 * chapter before a subclass searches. After each frame the entrance is placed over the anchor that
 * was found.
 */
#include "menu/map/sp_stage_child.h"

#include "app/game_audio_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "data/player/player_data_system.h"
#include "data/stages/stage_data.h"
#include "data/stages/stage_data_system.h"
#include "engine/core/describe.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_image.h"
#include "menu/map/map_anchor.h"
#include "menu/map/map_page.h"
#include "menu/map/ui_map_scene.h"

namespace mortwake {

DESCRIBE(SpStageChild, Component, FIELDS(curTran, curChapter, choiceOBJ, stageNameTxt, effect), METHODS(ChoiceThis));

namespace {

constexpr Color kGray{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void SpStageChild::Init(int chapter) {
    curChapter = chapter;
    // Virtual, so a subclass already sees the new chapter when it refreshes.
    Refresh();
}

void SpStageChild::Show() {
    Owner().SetActive(true);
    if (curStageData)
        if (UIText* label = stageNameTxt.TryGet()) label->SetText(curStageData->name);
}

void SpStageChild::Hide() {
    Owner().SetActive(false);
}

void SpStageChild::SetChoice(bool choice) {
    isChoice = choice;
    if (SceneObject* highlight = choiceOBJ.TryGet()) highlight->SetActive(choice);
    if (ParticleSystem* particles = effect.TryGet()) {
        particles->Owner().SetActive(choice);
        if (choice) particles->Play();
    }
}

void SpStageChild::ChoiceThis() {
    // A second tap on the chosen entrance makes no sound and does not reach the map page.
    if (isChoice) return;
    PlayClick();
    UIManager* pages = UIManager::Instance();
    if (MapPage* map = pages ? pages->GetPage<MapPage>() : nullptr) map->ChoiceSpStage(*this);
}

void SpStageChild::OnAfterFrame() {
    if (const SceneObject* anchor = curTran.TryGet()) FollowMapAnchor(Owner(), *anchor, kEntranceDepth);
}

void SpStageChild::FindAnchor(SceneObject* (UIMapScene::*search)(int) const) {
    UIMapScene* scene = MapPage::MapScene();
    // Without a map scene the old anchor is dropped too, so the entrance stops following it.
    curTran = Ref<SceneObject>(scene ? (scene->*search)(curChapter) : nullptr);
}

int SpStageChild::PassedStage() {
    return PlayerDataSystem::Player().passStageID;
}

int SpStageChild::PassedChapter() {
    return StageDataSystem::GetPassChapter();
}

void SpStageChild::PlayClick() {
    if (GameAudioManager* audio = GameAudioManager::Instance()) audio->PlaySound(UIEffect::Click);
}

void SpStageChild::ShowPop(const char* name) {
    UIManager* pages = UIManager::Instance();
    if (pages && UIManager::HasPage(name)) pages->ShowPage(name, false);
}

void SpStageChild::Tint(const Ref<UiImage>& image, bool gray) {
    if (UiImage* target = image.TryGet()) {
        // White takes the gray off again, so the same call serves both directions.
        target->color = gray ? kGray : Color::White();
        target->SetDirty();
    }
}

}  // namespace mortwake
