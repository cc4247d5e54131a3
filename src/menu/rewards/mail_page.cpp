/*
 * Draws the mail list and detail panel from the data hub's mail box, and writes the player's
 * claims and deletions back to it. A handler changes the entry in Mails() itself, saves, then
 * calls RedrawMail, which leads back to Refresh if the page is on screen. The rows work from a
 * copy taken at each redraw, so a change made to that copy would not last.
 */
#include "menu/rewards/mail_page.h"

#include "app/game_audio_manager.h"
#include "app/top_bar.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "battle_ui/guide_manager.h"
#include "data/data_manager.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "menu/rewards/mail_item.h"
#include "menu/store/store_ui.h"

namespace mortwake {

DESCRIBE(MailPage, GamePage,
         FIELDS(mailItem, itemList, parent, detailPop, emptyTxt, GetPopBtn, GotPopBtn, fromTxt, titleTxt, contentTxt,
                testBtn, testString),
         METHODS(PopClock, PopGetClick, PopDelectClick, GetAllClick, DelectAllMail, CloseClick, Test));

namespace {

// False as well while there is no data hub yet.
bool TestMode() {
    DataManager* hub = DataManager::Instance();
    return hub && hub->isTest;
}

bool UnderTutorialMask() {
    GuideManager* guide = GuideManager::Self();
    UiImage* mask = guide ? guide->maskImage.TryGet() : nullptr;
    return mask && mask->Owner().ActiveInHierarchy();
}

}  // namespace

// Needs a live data hub: the instance is used without a check, so nothing here may run before the
// hub exists.
MailData& Mails() {
    return DataManager::Instance()->mailData();
}

// Works with the page closed too: the list is then left alone and just the top bar's marker is
// checked, if asked.
void RedrawMail(bool checkMarker) {
    UIManager* pages = UIManager::Instance();
    if (!pages) return;
    if (MailPage* page = pages->GetPage<MailPage>(); page && page->IsShown()) page->Refresh();
    if (!checkMarker) return;
    if (TopBar* bar = pages->Topbar()) bar->CheckHaveNewMail();
}

void MailPage::Init() {
    GamePage::Init();
}

void MailPage::Show() {
    GamePage::Show();
    if (!IsShown()) return;  // waits in the queue
    if (UnderTutorialMask()) {
        // Off the queue as well as off the screen, so that the next pop-up's close takes its own entry.
        Close();
        return;
    }
    store_ui::SetShown(detailPop, false);
    Refresh();
}

void MailPage::Refresh() {
    GamePage::Refresh();
    mailInfos = Mails().mailList;
    MailItem* prefab = mailItem.TryGet();
    SceneObject* holder = parent.TryGet();
    // Rows are reused and never destroyed. With 5 rows and 3 mails none is made and the last two
    // are switched off below; with 6 mails one more is added.
    while (itemList.size() < mailInfos.size() && prefab && holder) {
        SceneObject* copy = Instantiate(prefab->Owner(), holder);
        // Without a new row the size would not grow and the loop would not end.
        if (!copy) break;
        itemList.emplace_back(copy->GetComponent<MailItem>());
    }
    bool anyShown = false;
    for (size_t i = 0; i < itemList.size(); ++i) {
        MailItem* row = itemList[i].TryGet();
        if (!row) continue;
        row->Owner().SetActive(i < mailInfos.size());
        if (i < mailInfos.size()) row->Init(mailInfos[i]);
        // Read after Init, so a row that switches itself off there does not count and the empty
        // text can still appear.
        anyShown = anyShown || row->Owner().ActiveSelf();
    }
    store_ui::SetShown(emptyTxt, !anyShown);
    store_ui::SetShown(testBtn, TestMode());
}

void MailPage::OnBack() {
    CloseClick();
}

// The panel's mail is kept by ID and looked up on each call, so no pointer into the list is held
// between clicks. The flag tells "none opened yet" apart from an ID of 0.
MailInfo* MailPage::PopMail() {
    return hasPopMail_ ? Mails().Find(popMailId_) : nullptr;
}

void MailPage::ShowPop(const MailInfo& mailInfo) {
    // The argument may be a row's older copy; the marks below must land on the box's own entry to
    // be saved.
    MailInfo* mail = Mails().Find(mailInfo.ID);
    if (!mail) return;
    store_ui::SetShown(detailPop, true);
    if (UIText* title = titleTxt.TryGet()) title->SetText(mail->Title);
    if (UIText* content = contentTxt.TryGet()) content->SetText(mail->Content);
    store_ui::SetShown(GetPopBtn, mail->isGet == 0);
    store_ui::SetShown(GotPopBtn, mail->isGet == 1);
    popMailId_ = mail->ID;
    hasPopMail_ = true;
    // Opening a mail marks it as seen, before the save and before the top bar looks for new mail.
    mail->isHave = 1;
    Mails().SaveMailData();
    RedrawMail(true);
}

void MailPage::PopClock() {
    store_ui::SetShown(detailPop, false);
}

void MailPage::PopGetClick() {
    store_ui::Play(UIEffect::Click);
    MailInfo* mail = PopMail();
    store_ui::SetShown(detailPop, false);
    // The row or claim-all may have paid this mail while the panel was open.
    if (!mail || !MailData::GiveRewards(*mail)) {
        RedrawMail(false);
        return;
    }
    if (UIManager* pages = UIManager::Instance()) pages->ShowAward(mail->RewardIds, mail->RewardCounts);
    Mails().SaveMailData();
    RedrawMail(true);
}

void MailPage::PopDelectClick() {
    store_ui::Play(UIEffect::Click);
    MailInfo* mail = PopMail();
    if (!mail) return;
    // Unclaimed mail is refused and the panel stays open, so its rewards can still be taken.
    if (mail->isGet == 0) {
        log::Error("未领取不能删除");
        return;
    }
    // Deleting sets a mark; the entry itself stays in the list.
    mail->isDelect = 1;
    store_ui::SetShown(detailPop, false);
    Mails().SaveMailData();
    RedrawMail(false);
}

void MailPage::GetAllClick() {
    store_ui::Play(UIEffect::Click);
    std::vector<int> ids, counts;
    // Rewards of all unclaimed mail are joined for one award window. Ids {1, 2} and {3} become {1,
    // 2, 3}, and the counts are joined in the same order, so both lists must keep matching
    // positions.
    for (MailInfo& mail : Mails().mailList) {
        if (mail.isGet == 0 && mail.isDelect != 1) {
            ids.insert(ids.end(), mail.RewardIds.begin(), mail.RewardIds.end());
            counts.insert(counts.end(), mail.RewardCounts.begin(), mail.RewardCounts.end());
            MailData::GiveRewards(mail);
        }
        mail.isGet = 1;
        mail.isHave = 1;
    }
    if (ids.empty()) {
        log::Error("没邮件啦，别领啦");
        return;
    }
    if (UIManager* pages = UIManager::Instance()) pages->ShowAward(ids, counts);
    Mails().SaveMailData();
    RedrawMail(false);
}

void MailPage::DelectAllMail() {
    store_ui::Play(UIEffect::Click);
    if (Mails().mailList.empty()) {
        log::Error("没邮件啦,别删啦");
        return;
    }
    for (MailInfo& mail : Mails().mailList) {
        // Mail with unclaimed rewards is passed over and stays.
        if (mail.isGet != 1) continue;
        mail.isHave = 1;
        mail.isDelect = 1;
    }
    Mails().SaveMailData();
    RedrawMail(false);
}

void MailPage::CloseClick() {
    store_ui::Play(UIEffect::Cancel);
    Close();
}

void MailPage::Test() {
    if (!TestMode()) return;
    Mails().GetSDKtMailInfo(testString);
    Mails().SetMailData();
    // Show rather than Refresh, so an open detail panel closes too.
    Show();
}

}  // namespace mortwake
