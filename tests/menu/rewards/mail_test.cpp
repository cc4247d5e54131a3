/*
 * Tests the mailbox from the server's reply to the payment: merging a reply into the list, turning
 * the list into stored text and back, and claiming or deleting mails on the mail page. The data
 * manager's mail list is the shared state. Tests assign it directly, and the page, its rows and
 * the top bar draw from it on opening, on `Refresh` or on a check. The copy in the preferences
 * changes when the list is saved, so the tests look at memory and at the stored text separately.
 */
#include "menu/rewards/mail_data.h"

#include <gtest/gtest.h>

#include "app/common_item.h"
#include "app/top_bar.h"
#include "battle_ui/guide_manager.h"
#include "data/data_manager.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_image.h"
#include "menu/menu_world.h"
#include "menu/rewards/award_pop.h"
#include "menu/rewards/mail_item.h"
#include "menu/rewards/mail_page.h"
#include "menu/rewards/option_pop.h"

namespace mortwake::testing {
namespace {

// Read from the item counts rather than from the page, so a payment is measured where it lands.
// Tests compare it with a count taken beforehand, which keeps them independent of the starting
// balance.
int Diamonds() {
    return ConsumeDataSystem::GetCount(ConsumeType::Diamond);
}

// The raw text, not the decoded list: a test can then tell that nothing was written, or that the
// format itself has changed.
std::string Stored() {
    return Preferences::Current()->GetText(MailData::kLocalMailKey);
}

// Keeps the list's order, so one comparison checks both which mails are present and where they
// stand.
std::vector<int64_t> Ids(const MailData& box) {
    std::vector<int64_t> ids;
    for (const MailInfo& mail : box.mailList) ids.push_back(mail.ID);
    return ids;
}

// `ids` and `counts` pair up by index, and leaving both out gives a mail without rewards. The
// flags keep their defaults, which the encoding test below shows to be 0: unread, unclaimed and
// not deleted.
MailInfo Mail(int64_t id, std::string title, std::vector<int> ids = {}, std::vector<int> counts = {}) {
    MailInfo mail;
    mail.ID = id;
    mail.Title = std::move(title);
    mail.Content = "text";
    mail.RewardIds = std::move(ids);
    mail.RewardCounts = std::move(counts);
    return mail;
}

// Members are built in the order they are declared, so the menu world exists before the data
// manager is asked for its mail data. `box` is a reference to the live mailbox: whatever a test
// puts in it is what the page sees.
class MailBoxTest : public ::testing::Test {
protected:
    MenuWorld menu;
    MailData& box = DataManager::Instance()->mailData();
};

TEST_F(MailBoxTest, TheServerListIsMergedByIdAndAKnownMailIsLeftAsStored) {
    // Mail 5 is already known, read, and worth one of 11004. The reply offers the same id with
    // another title and nine of 11003, so an overwrite would show in the title, the rewards or the
    // read flag.
    box.mailList = {Mail(5, "Gift", {11004}, {1})};
    box.mailList[0].isHave = 1;
    // A reward text is split at the underscores: the second part is the item and the third its
    // count, so "1_11004_50" means 50 of 11004. Further parts, such as "extra", are ignored. The
    // entry without an id is passed over and the merge goes on.
    box.GetSDKtMailInfo(R"({"data":[
        {"id":"5","title":"Changed","content":"x","value":{"data":["1_11003_9"]}},
        {"title":"no id","content":"x","value":""},
        {"id":"7","title":"T","content":{"a":1},"value":"{\"data\":[\"1_11004_50\",\"2_11003_1000_extra\"]}"},
        {"id":"9000000000","title":3,"content":"C","value":{"data":["9_11005_2"]}},
        {"id":"8","title":"T","content":"C","value":"not json"}]})");

    // New mails follow the known one in the order of the reply. 9000000000 does not fit in 32
    // bits, so ids have to stay 64-bit all the way from the text to the list.
    EXPECT_EQ((std::vector<int64_t>{5, 7, 9000000000, 8}), Ids(box));
    EXPECT_EQ("Gift", box.mailList[0].Title);
    EXPECT_EQ(std::vector<int>{11004}, box.mailList[0].RewardIds);
    EXPECT_EQ(1, box.mailList[0].isHave);
    // "value" given as the text of an object yields the same rewards as the object.
    EXPECT_EQ((std::vector<int>{11004, 11003}), box.mailList[1].RewardIds);
    EXPECT_EQ((std::vector<int>{50, 1000}), box.mailList[1].RewardCounts);
    // Content that arrives as an object is kept as its JSON text, and a numeric title likewise
    // becomes the text "3".
    EXPECT_EQ(R"({"a":1})", box.mailList[1].Content);
    EXPECT_EQ("3", box.mailList[2].Title);
    // A value that cannot be parsed costs the mail its rewards but not its place in the list.
    EXPECT_TRUE(box.mailList[3].RewardIds.empty());
    EXPECT_EQ(box.mailList.size(), MailData::GetLocalMailList().size()) << "the merge saves the list";
}

TEST_F(MailBoxTest, AMalformedServerMailEndsTheMergeAndSavesNothing) {
    // Saving an empty list first gives the stored text a known starting point, so a later save of
    // mail 1 would show.
    box.mailList.clear();
    box.SaveMailData();
    // The faults in turn: a reward whose item is not a number, null content, an id given as a
    // number, reward data that is a text instead of a list, a reward without a count, no "data" at
    // all, an empty reply and broken JSON. A numeric title is accepted in the test above, but a
    // numeric id is not.
    for (const char* reply : {R"({"data":[{"id":"1","title":"A","content":"a","value":""},
                                          {"id":"2","title":"B","content":"b","value":{"data":["1_x_5"]}},
                                          {"id":"3","title":"C","content":"c","value":""}]})",
                              R"({"data":[{"id":"4","title":"D","content":null,"value":""}]})",
                              R"({"data":[{"id":4,"title":"D","content":"d","value":""}]})",
                              R"({"data":[{"id":"4","title":"D","content":"d","value":{"data":"1_11004_5"}}]})",
                              R"({"data":[{"id":"4","title":"D","content":"d","value":{"data":["1_11004"]}}]})",
                              R"({"nodata":[]})", "", "{broken"}) {
        box.GetSDKtMailInfo(reply);
    }
    // The list is not cleared between replies, so it gathers whatever any of them let through.
    // Mail 2 stops the first reply, which is why the well-formed mail 3 is missing too.
    EXPECT_EQ(std::vector<int64_t>{1}, Ids(box)) << "the mail before the faulty one stays in the list";
    EXPECT_EQ("", Stored()) << "the saved text of an empty list is empty, and no faulty reply saved";
}

TEST_F(MailBoxTest, RecordsKeepThePlainFormatAndTextsWithSeparatorsRoundTrip) {
    MailInfo plain = Mail(5, "Gift", {11004, 11003}, {50, 1000});
    plain.Content = "Hi";
    // The order is id, content, title, reward ids, reward counts, then three flags. Fields are
    // parted by semicolons, every reward value is followed by "=", and a comma ends the record.
    // Changing this breaks the reading of lists already saved.
    EXPECT_EQ("5;Hi;Gift;11004=11003=;50=1000=;0;0;0,", MailData::EncodeList({plain}));

    // Between them the two texts hold each separator of the format. The literal "%2C" matters
    // most: unless the percent sign is escaped as well, decoding would turn it into a comma.
    MailInfo awkward = Mail(6, "Sale; 50% off, today=only");
    awkward.Content = "a,b;c%2C";
    awkward.isHave = 1;
    const std::vector<MailInfo> back = MailData::DecodeList(MailData::EncodeList({plain, awkward}));
    ASSERT_EQ(2u, back.size());
    EXPECT_EQ("Sale; 50% off, today=only", back[1].Title);
    EXPECT_EQ("a,b;c%2C", back[1].Content);
    EXPECT_EQ(1, back[1].isHave);
    EXPECT_EQ((std::vector<int>{50, 1000}), back[0].RewardCounts);
}

TEST_F(MailBoxTest, AnUnreadableStoredRecordIsSkippedAndTheOthersRead) {
    // What an older save holds after a server title with a comma: the record is cut in two.
    const std::string stored =
        "1;Hi;Split,title;=;=;0;0;0,2;ok;Fine;11004=;5=;1;1;0,3;x;y;11004=;;0;0;0,"
        "4;x;y;=;=;zero;0;0,5;%zz;y;=;=;0;0;0;1,";
    // Cut at the commas this gives six pieces. "1;Hi;Split" has too few fields and "title;..."
    // does not start with a number. Record 3 has a reward id without a count, record 4 has the
    // word "zero" as a flag, and record 5 has a bad escape and a ninth field. That leaves record
    // 2.
    Preferences::Current()->SetText(MailData::kLocalMailKey, stored);
    const std::vector<MailInfo> read = MailData::GetLocalMailList();
    ASSERT_EQ(1u, read.size());
    EXPECT_EQ(2, read[0].ID);
    EXPECT_EQ(1, read[0].isGet);
}

class MailPageTest : public MailBoxTest {
protected:
    // Saves the list as well as assigning it, so memory and the stored copy agree when the page
    // opens and later differences come from the test's own steps.
    MailPage& Open(std::vector<MailInfo> mails) {
        box.mailList = std::move(mails);
        box.SaveMailData();
        MailPage* page = menu.pages->ShowPage<MailPage>();
        EXPECT_TRUE(page && page->IsShown());
        return *page;
    }
    MailItem& Row(MailPage& page, size_t i) { return *page.itemList.at(i); }
    // Counts active rows instead of taking the size of `itemList`, because the row of a deleted
    // mail stays in the list and is merely switched off. Row index and mail index therefore stay
    // the same.
    int ShownRows(const MailPage& page) const {
        int shown = 0;
        for (const auto& row : page.itemList) shown += row->Owner().ActiveSelf() ? 1 : 0;
        return shown;
    }
    int ShownCells(const MailItem& row) const {
        int shown = 0;
        for (const auto& cell : row.commonList) shown += cell->Owner().ActiveSelf() ? 1 : 0;
        return shown;
    }
    // Counts awards on screen. The list can hold other kinds of pop-up, which the cast turns into
    // null, and awards that are no longer shown, which are left out.
    int Awards() const {
        int shown = 0;
        for (const auto& entry : menu.pages->SystemPopups())
            if (auto* award = dynamic_cast<AwardPop*>(entry.TryGet()); award && award->IsShown()) ++shown;
        return shown;
    }
};

TEST_F(MailPageTest, RowsShowTheirMailsAndHideDeletedOnes) {
    MailInfo deleted = Mail(2, "B");
    deleted.isDelect = 1;
    MailPage& page = Open({Mail(1, "A", {11004, 11003, 11005}, {1, 2, 3}), deleted, Mail(3, "C", {11004}, {9})});
    EXPECT_EQ(2, ShownRows(page));
    EXPECT_EQ(3, Row(page, 2).Info.ID) << "rows after a deleted mail keep their mails";
    EXPECT_EQ(3, ShownCells(Row(page, 0)));
    EXPECT_FALSE(page.emptyTxt->ActiveSelf());

    // A row given a mail with fewer rewards shows only as many cells.
    box.mailList = {Mail(3, "C", {11004}, {9})};
    // The list was replaced without the page knowing, so the rows follow only after this call. Row
    // 0 goes from three cells to one.
    page.Refresh();
    EXPECT_EQ(1, ShownRows(page));
    EXPECT_EQ(1, ShownCells(Row(page, 0)));
    EXPECT_FALSE(Row(page, 0).delectBtn->ActiveSelf()) << "an unclaimed mail offers no delete of its own";
}

TEST_F(MailPageTest, AMailIsPaidOnceWhicheverControlClaimsIt) {
    MailPage& page = Open({Mail(1, "A", {11004}, {50})});
    const int before = Diamonds();
    // Opening the detail panel is enough to mark a mail as read; claiming it is a separate step.
    page.ShowPop(box.mailList[0]);
    EXPECT_EQ(1, box.mailList[0].isHave);
    Row(page, 0).GetClick();
    EXPECT_EQ(before + 50, Diamonds());
    EXPECT_EQ(1, Awards());
    // The detail panel stayed open with its claim button; it must not pay again.
    page.PopGetClick();
    // Three ways lead to a payment: the row's button, the panel's button and claim-all. All of
    // them are tried after the first claim, and the balance must stay at 50 more than before.
    Row(page, 0).GetClick();
    page.GetAllClick();
    EXPECT_EQ(before + 50, Diamonds());
    EXPECT_EQ(1, Awards());
    EXPECT_FALSE(page.detailPop->ActiveSelf());
    // The claim must be in the stored copy too, or the mail could be paid again after the list is
    // loaded anew.
    EXPECT_EQ(1, MailData::GetLocalMailList().at(0).isGet);
}

TEST_F(MailPageTest, ClaimAllPaysOnlyUnclaimedMailAndDeleteAllKeepsUnclaimedMail) {
    MailInfo claimed = Mail(1, "A", {11004}, {10});
    claimed.isGet = claimed.isHave = 1;
    MailInfo deletedUnclaimed = Mail(2, "B", {11004}, {20});
    deletedUnclaimed.isDelect = 1;
    // The amounts 10, 20 and 40 add up differently in every combination, so a gain of exactly 40
    // proves that mail 3 alone was paid.
    MailPage& page = Open({claimed, deletedUnclaimed, Mail(3, "C", {11004}, {40}), Mail(4, "D")});
    const int before = Diamonds();
    page.GetAllClick();
    EXPECT_EQ(before + 40, Diamonds());
    // Claim-all marks mails as claimed and read even when they pay nothing, as with mail 4, which
    // has no rewards.
    for (const MailInfo& mail : MailData::GetLocalMailList()) {
        EXPECT_EQ(1, mail.isGet) << mail.ID;
        EXPECT_EQ(1, mail.isHave) << mail.ID;
    }

    // With every mail claimed there is nothing to pay, and nothing is saved.
    box.mailList.push_back(Mail(5, "E"));
    // Mail 5 is in memory but not yet in the stored text. Had claim-all saved the list, the text
    // would have gained a record and the comparison would fail.
    const std::string saved = Stored();
    page.GetAllClick();
    EXPECT_EQ(saved, Stored());

    // Set by hand so that mail 5 is surely unclaimed here, whatever the claim-all above did to it
    // in memory.
    box.mailList.back().isGet = 0;
    page.DelectAllMail();
    EXPECT_EQ(1, ShownRows(page)) << "the unclaimed mail stays";
    EXPECT_EQ(5, MailData::GetLocalMailList().back().ID);
    EXPECT_EQ(0, MailData::GetLocalMailList().back().isDelect);

    // A mail still unclaimed refuses the detail panel's delete.
    page.ShowPop(box.mailList.back());
    page.PopDelectClick();
    EXPECT_TRUE(page.detailPop->ActiveSelf());
    EXPECT_EQ(0, box.mailList.back().isDelect);
}

TEST_F(MailPageTest, UnderTheTutorialMaskThePageLeavesTheQueueAsWellAsTheScreen) {
    GuideManager* guide = GuideManager::Self();
    ASSERT_TRUE(guide && guide->maskImage);
    std::vector<SceneObject*> lifted;
    // An object is visible only while all its ancestors are active, so the walk goes from the mask
    // up to the root. Objects that were off are noted before being switched on, and just those are
    // switched off again below.
    for (SceneObject* object = &guide->maskImage->Owner(); object; object = object->Parent()) {
        if (!object->ActiveSelf()) lifted.push_back(object);
        object->SetActive(true);
    }
    MailPage* page = menu.pages->ShowPage<MailPage>();
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->IsShown());
    EXPECT_FALSE(menu.pages->QueueHolds(*page));

    // The mask comes down before the next pop-up opens, so whether that one shows depends on the
    // queue alone.
    for (SceneObject* object : lifted) object->SetActive(false);
    OptionPop* options = menu.pages->ShowPage<OptionPop>();
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->IsShown()) << "no hidden page holds the queue's head";
}

TEST_F(MailPageTest, TheTopBarMarksUnreadMail) {
    menu.pages->ShowTopBar(true, true);
    TopBar* bar = menu.pages->Topbar();
    ASSERT_TRUE(bar && bar->mailTip);
    box.mailList = {Mail(1, "A")};
    bar->CheckHaveNewMail();
    EXPECT_TRUE(bar->mailTip->ActiveSelf());
    // The mark follows the read flag, not the claim: this mail stays unclaimed and the mark still
    // goes. It is worked out when the check is called, hence the second call.
    box.mailList[0].isHave = 1;
    bar->CheckHaveNewMail();
    EXPECT_FALSE(bar->mailTip->ActiveSelf());
}

}  // namespace
}  // namespace mortwake::testing
