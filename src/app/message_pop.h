#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "app/game_page.h"
#include "engine/core/action.h"
#include "engine/core/ref.h"

namespace mortwake {

class Button;
class UIText;

/// The message box with confirm and cancel. One message is on screen at a time; the others wait and come up,
/// oldest first, as messages close.
class MessagePop : public GamePage {
public:
    std::string showStr;  ///< Key of the message.
    Ref<UIText> tipTxt, title, confirmTxt, cancelBtnTxt;
    Ref<Button> confirmBtn, cancelBtn;

    /// The message and its confirm action; the cancel button shows only with an action.
    void SetTip(std::string_view show, Action<> confirm);
    void Show() override;
    /// Queues the show of a waiting message.
    void SetPushAction(Action<> showback);
    void ConfirmClick();
    void CancelClick();
    void OnBack() override;
    void Close() override;

    int Waiting() const { return static_cast<int>(showAcitonQueue_.size()); }

private:
    Action<> confirmAction_;
    std::deque<Action<>> showAcitonQueue_;
};

}  // namespace mortwake
