#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/game_page.h"
#include "engine/core/ref.h"
#include "menu/rewards/mail_data.h"

namespace mortwake {

class MailItem;
class SceneObject;
class UIText;

/// The mail page: the list of mails, a detail panel for one, claiming one or all, and deleting claimed mail.
class MailPage : public GamePage {
public:
    std::vector<MailInfo> mailInfos;  ///< The model's list, taken again on every redraw.
    Ref<MailItem> mailItem;           ///< Row template.
    std::vector<Ref<MailItem>> itemList;
    Ref<SceneObject> parent;
    Ref<SceneObject> detailPop;
    Ref<SceneObject> emptyTxt;
    Ref<SceneObject> GetPopBtn, GotPopBtn;
    Ref<UIText> fromTxt, titleTxt, contentTxt;
    Ref<SceneObject> testBtn;  ///< Shown only in test mode.
    std::string testString;    ///< A server reply that the test control merges.

    void Init() override;
    void Show() override;
    void Refresh() override;
    void OnBack() override;

    void ShowPop(const MailInfo& mailInfo);
    void PopClock();
    void PopGetClick();
    void PopDelectClick();
    void GetAllClick();
    void DelectAllMail();
    void CloseClick();
    void Test();

    /// The mail open in the detail panel, or nullptr.
    MailInfo* PopMail();

private:
    int64_t popMailId_ = 0;
    bool hasPopMail_ = false;
};

/// The mail box of the data hub.
MailData& Mails();
/// Redraws the mail page when it is shown, and the top bar's new-mail marker.
void RedrawMail(bool checkMarker);

}  // namespace mortwake
