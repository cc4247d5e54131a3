/*
 * Runs the digit lock's page: SetPassword draws the combination, writes it to the labels and tells
 * the wheel scene its length, and Show brings up that scene and starts the wheels. StopOneClick
 * passes a press to the wheel at unlockNum, and CheckPassword moves unlockNum on with each match,
 * so the next press reaches the next wheel. The last match closes the page and sets the battle
 * back to Playing.
 */
#include "stage/open_box_lock_pop.h"

#include "app/game_audio_manager.h"
#include "app/global_message.h"
#include "battle/game_scene.h"
#include "engine/core/describe.h"
#include "engine/core/random.h"
#include "engine/ui/label.h"
#include "stage/box_lock_rotate_pre.h"
#include "stage/box_lock_scenes.h"

namespace mortwake {

DESCRIBE(OpenBoxLockPop, GamePage, FIELDS(password, texts, unlockNum, errorNum), METHODS(StopOneClick));

namespace {

constexpr int kDigits = 10;

void Play(UIEffect effect) {
    if (GameAudioManager* audio = GameAudioManager::Instance()) audio->PlaySound(effect);
}

}  // namespace

void OpenBoxLockPop::SetPassword(int length) {
    errorNum = 0;
    password.assign(length, 0);
    if (BoxLockScenes* scene = BoxLockScenes::Instance()) scene->SetLength(length);
    for (int& digit : password) digit = Random::Shared().Range(0, kDigits);
    unlockNum = 0;
    for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
        Label* label = texts[i].TryGet();
        if (!label) continue;
        const bool used = i < length;
        // The label's parent is switched, not the label: with a length of 3 and five labels, the
        // parents at 3 and 4 are hidden.
        if (SceneObject* holder = label->Owner().Parent()) holder->SetActive(used);
        if (used) label->text = std::to_string(password[i]);
    }
}

void OpenBoxLockPop::SetCallBack(Action<> success, Action<> failed) {
    successAction_ = std::move(success);
    failedAction_ = std::move(failed);
}

void OpenBoxLockPop::Show() {
    GamePage::Show();
    if (BoxLockScenes* scene = BoxLockScenes::Instance()) {
        scene->Show();
        scene->ActiveRotate();
    }
}

void OpenBoxLockPop::Hide() {
    GamePage::Hide();
}

void OpenBoxLockPop::StopOneClick() {
    BoxLockScenes* scene = BoxLockScenes::Instance();
    // After the last match unlockNum is one past the final wheel, so a late press must stop here.
    if (!scene || unlockNum >= static_cast<int>(scene->lockRunList.size())) return;
    if (BoxLockRotatePre* wheel = scene->lockRunList.at(unlockNum).TryGet()) wheel->StopClick();
}

bool OpenBoxLockPop::CheckPassword(int index, int digit) {
    if (index < 0 || index >= static_cast<int>(password.size()) || password[index] != digit) {
        Play(UIEffect::Cancel);
        return false;
    }
    Play(UIEffect::Click);
    ++unlockNum;
    // For three digits the first two matches return here, and the third brings unlockNum to 3.
    if (unlockNum != static_cast<int>(password.size())) return true;
    if (successAction_) {
        // The copy keeps the running callback alive even if it calls SetCallBack.
        Action<> success = successAction_;
        success();
    }
    if (BoxLockScenes* scene = BoxLockScenes::Instance()) scene->Hide();
    Close();
    if (GameScene* battle = GameScene::Self()) battle->gameState = GamePlayingState::Playing;
    if (GlobalMessage* bus = Bus()) bus->SendGlobalMessage(GameMessageType::GameModeChanged);
    return true;
}

}  // namespace mortwake
