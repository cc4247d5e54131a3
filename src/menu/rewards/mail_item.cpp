/*
 * Draws one mail row and handles its claim, delete and detail buttons. Init copies the mail into
 * Info for drawing, while claiming and deleting look the live mail up by id, change its flags,
 * save the list and then ask for a redraw. Info therefore shows the new flags only after the next
 * Init.
 */
#include "menu/rewards/mail_item.h"

#include "app/common_item.h"
#include "app/game_audio_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "menu/rewards/mail_page.h"
#include "menu/store/store_ui.h"

namespace mortwake {

DESCRIBE(MailItem, Component, FIELDS(txt_Title, commonItem, commonList, parent, GetBtn, GotBtn, newTip, delectBtn),
         METHODS(GetClick, DelectClick, DetailClick));

void MailItem::Init(const MailInfo& mailInfo) {
    Info = mailInfo;
    if (UIText* title = txt_Title.TryGet()) title->SetText(Info.Title);
    // A deleted mail is still in the list, so its row is hidden and the rest of the drawing is
    // skipped.
    if (Info.isDelect == 1) {
        Owner().SetActive(false);
        return;
    }
    DrawRewards();
    store_ui::SetShown(GetBtn, Info.isGet == 0);
    store_ui::SetShown(GotBtn, Info.isGet == 1);
    store_ui::SetShown(delectBtn, Info.isGet == 1);
    store_ui::SetShown(newTip, Info.isHave == 0);
}

void MailItem::DrawRewards() {
    CommonItem* prefab = commonItem.TryGet();
    SceneObject* holder = parent.TryGet();
    // Cells are reused from one Init to the next and added only when short. A row with three cells
    // showing a mail with one reward hides the other two.
    while (commonList.size() < Info.RewardIds.size() && prefab && holder) {
        SceneObject* copy = Instantiate(prefab->Owner(), holder);
        if (!copy) break;
        commonList.emplace_back(copy->GetComponent<CommonItem>());
    }
    for (size_t i = 0; i < commonList.size(); ++i) {
        CommonItem* cell = commonList[i].TryGet();
        if (!cell) continue;
        const bool used = i < Info.RewardIds.size();
        cell->Owner().SetActive(used);
        if (used) cell->Init(Info.RewardIds.at(i), Info.RewardCounts.at(i), 0, true);
    }
}

void MailItem::GetClick() {
    store_ui::Play(UIEffect::Click);
    MailInfo* mail = Mails().Find(Info.ID);
    // A mail claimed already, by this row, the detail panel or claim-all, gives nothing again.
    if (!mail || !MailData::GiveRewards(*mail)) {
        // Nothing was given, so there is no award to show or flag to save, but the redraw still
        // brings the buttons up to date.
        RedrawMail(false);
        return;
    }
    if (UIManager* pages = UIManager::Instance()) pages->ShowAward(mail->RewardIds, mail->RewardCounts);
    // Claiming counts as reading; both flags are set before the save so that they are stored
    // together.
    mail->isHave = 1;
    Mails().SaveMailData();
    RedrawMail(true);
}

void MailItem::DelectClick() {
    store_ui::Play(UIEffect::Click);
    if (MailInfo* mail = Mails().Find(Info.ID)) {
        // Without this a mail deleted unopened would keep MailData::HasUnread true though its row
        // is hidden.
        mail->isHave = 1;
        mail->isDelect = 1;
    }
    Mails().SaveMailData();
    RedrawMail(false);
}

void MailItem::DetailClick() {
    store_ui::Play(UIEffect::Click);
    if (UIManager* pages = UIManager::Instance())
        if (MailPage* page = pages->GetPage<MailPage>()) page->ShowPop(Info);
}

}  // namespace mortwake
