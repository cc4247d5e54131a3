/*
 * Fills and closes a message box and chains waiting messages through Close. SetTip stores the key
 * and the action, and Show then writes the texts. ConfirmClick and CancelClick both go through
 * Close, which runs the oldest queued show, so the next message can be up before either of them
 * returns.
 */
#include "app/message_pop.h"

#include "app/game_audio_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"

namespace mortwake {

DESCRIBE(MessagePop, GamePage, FIELDS(showStr, tipTxt, title, confirmTxt, cancelBtnTxt, confirmBtn, cancelBtn),
         METHODS(ConfirmClick, CancelClick));

namespace {

void Play(UIEffect effect) {
    if (GameAudioManager* audio = GameAudioManager::Instance()) audio->PlaySound(effect);
}

void SetKey(const Ref<UIText>& label, std::string_view key) {
    if (UIText* text = label.TryGet()) text->SetText(key);
}

}  // namespace

void MessagePop::SetTip(std::string_view show, Action<> confirm) {
    showStr = show;
    confirmAction_ = std::move(confirm);
    if (Button* button = cancelBtn.TryGet()) button->Owner().SetActive(static_cast<bool>(confirmAction_));
}

void MessagePop::Show() {
    GamePage::Show();
    // The stored key reaches the label only here: a SetTip after Show switches the cancel button
    // at once but leaves the old text until the next Show.
    SetKey(tipTxt, showStr);
    SetKey(confirmTxt, "Confirm");
    SetKey(cancelBtnTxt, "CANCEL");
    SetKey(title, "MESSAGE_POP_TITLE");
}

void MessagePop::SetPushAction(Action<> showback) {
    showAcitonQueue_.push_back(std::move(showback));
}

void MessagePop::ConfirmClick() {
    Play(UIEffect::Click);
    // The action of the message on screen runs once; a waiting message that the close brings up keeps its own.
    Action<> action = std::move(confirmAction_);
    confirmAction_ = {};
    Close();
    if (action) action();
}

void MessagePop::CancelClick() {
    Play(UIEffect::Cancel);
    Close();
    if (UIManager* pages = UIManager::Instance()) pages->OpenLastPage();
}

void MessagePop::OnBack() {
    CancelClick();
}

void MessagePop::Close() {
    GamePage::Close();
    if (!showAcitonQueue_.empty()) {
        Action<> next = std::move(showAcitonQueue_.front());
        // Popped before the call, so a show that queues another message or closes this one again
        // no longer finds itself in the queue.
        showAcitonQueue_.pop_front();
        next();
    }
}

}  // namespace mortwake
