/*
 * Checks the publisher layer from the game's side: which object receives a native answer, what
 * reaches the local log, and what a caller hears when services are absent or the editor stands in
 * for them. The setups differ by test: the local publisher, no services, the editor with or
 * without a tester, or a small service class of the test's own. Answers sent as bridge messages
 * arrive with a later frame, while the fallbacks for absent services arrive inside the call.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/tools/test_helper.h"
#include "engine/scene/scene_object.h"
#include "sdk/adverts/ad_events.h"
#include "sdk/adverts/ads_api.h"
#include "sdk/manager/sdk_manager.h"
#include "sdk/publisher/krv_sdk.h"
#include "sdk/publisher/sdk_linker.h"
#include "sdk/publisher/sdk_platform.h"
#include "sdk/publisher/sdk_receivers.h"
#include "sdk/publisher/user_service.h"
#include "sdk_fixture.h"

namespace mortwake {
namespace {

class PublisherTest : public testing::SdkFixture {
protected:
    // Reads the whole log afresh at each call, so it must be called after the actions under test.
    // A log that cannot be opened reads as empty text.
    std::string LogText() {
        std::ifstream in(folder.Path() / LocalPublisher::kLogFile);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(PublisherTest, ShortcutsWithoutALinkerAnswerNothingAndDoNothing) {
    EXPECT_EQ("", USDKUtils::ChannelId());
    EXPECT_EQ("", USDKUtils::UID());
    USDKUtils::SendPageLog(true, "A", "B", "");  // a logging button's click goes on
}

TEST_F(PublisherTest, ALinkerStartsTheGamesManagerFirstAndMessagesFindTheObjectThatHandlesThem) {
    LocalPublisher::Install(Json::MakeObject());
    world.CreateObject("Linker").AddComponent<USDKLinker>();
    ASSERT_NE(nullptr, KRVSDK::Callback());
    EXPECT_EQ("1", KRVSDK::Callback()->GetUserData());  // the game's callback, not the library's

    std::string mail;
    UQuillot::Instance()->OnGetMailResultCallback = [&](const std::string& text) { mail = text; };
    Bridge::Post({"SDKLinkUI", "OnGetMailResult", "letters"});  // a kept root and the linker's child share the name
    Frame();
    EXPECT_EQ("letters", mail);

    std::string deleted;
    // The ids are joined with bars into a single argument, which is why the log shows
    // delMails(1|2|3). The answer comes back as a message, hence the frames before it is checked.
    UQuillot::Instance()->delMail({"1", "2", "3"}, [&](const std::string& answer) { deleted = answer; });
    Frames(2);
    EXPECT_EQ(R"({"status":1})", deleted);
    EXPECT_NE(std::string::npos, LogText().find("account delMails(1|2|3)"));
}

TEST_F(PublisherTest, RecordsReachTheLocalLogInTheirOrder) {
    LocalPublisher::Install(Json::MakeObject());
    // The game supplies the stage id through this hook; 1005 turns up again below as the argument
    // of setDeathRoadName.
    SDKManager::hooks.currentStageId = [] { return 1005; };
    SceneObject& object = world.CreateObject("(singleton) SDKManager");
    SDKManager& manager = object.AddComponent<SDKManager>();
    manager.SendGamePageLog("MainPage", "StorePage");
    KRVSDK::SendStartGameLog();
    std::string log = LogText();
    // Gives the offset of a line's first occurrence, so comparing two offsets compares the order
    // in which the lines were written.
    auto at = [&](const char* line) { return log.find(line); };
    ASSERT_NE(std::string::npos, at("log initLogT(8)"));
    EXPECT_LT(at("log initLogT(8)"), at("log setPageFrom(MainPage)"));
    EXPECT_LT(at("log setPageTo(StorePage)"), at("log sendLog(8)"));
    EXPECT_NE(std::string::npos, at("log setDeathRoadName(1005)"));
    EXPECT_NE(std::string::npos, at("log setDeathResult(-100)"));
}

TEST_F(PublisherTest, WithoutNativeClassesEveryCallAnswersItsFallbackAtOnce) {
    // No services: what "--publisher none" runs.
    SceneObject& object = world.CreateObject("(singleton) SDKManager");
    // The object is off while the manager is added and configured, so that isTest and the music
    // hook have their values before SetActive(true) brings it to life.
    object.SetActive(false);
    SDKManager& manager = object.AddComponent<SDKManager>();
    manager.isTest = false;
    SDKManager::hooks.musicOn = [] { return false; };
    object.SetActive(true);
    EXPECT_EQ("", manager.GetUserName());
    EXPECT_EQ("0", manager.GetSeverString("iscode", "0"));
    // No frame is stepped in this test, so each answer below has to be given inside the call that
    // asks for it. Gathering them in one list checks their order as well.
    std::vector<std::string> answers;
    KRVSDK::user().Impl().GetMailList([&](const std::string& text) { answers.push_back("mail:" + text); });
    manager.GetCDKey("CODE", [&](const std::string* data, const std::vector<GRewardItem>*) {
        answers.push_back(data ? "code" : "code:none");
    });
    KRVSDK::ShareFacebook([&](bool shared) { answers.push_back(shared ? "shared" : "not shared"); }, "");
    manager.ShowADS(-9, Action<bool>::Static([&](bool result) { answers.push_back(result ? "video" : "no video"); }));
    EXPECT_EQ((std::vector<std::string>{"mail:", "code:none", "not shared", "no video"}), answers);
}

TEST_F(PublisherTest, TheEditorAnswersFixedValues) {
    SdkPlatform::SetInEditor(true);
    LocalPublisher::Install(testing::AdvertConfig());  // never asked
    SceneObject& object = world.CreateObject("(singleton) SDKManager");
    object.SetActive(false);
    SDKManager& manager = object.AddComponent<SDKManager>();
    manager.isTest = false;
    SDKManager::hooks.musicOn = [] { return false; };
    object.SetActive(true);
    EXPECT_EQ("123456789", manager.GetUserName());
    // The reward is answered inside the call: no card is shown and no frame passes before the
    // check.
    bool played = false;
    manager.ShowADS(-9, Action<bool>::Static([&](bool result) { played = result; }));
    EXPECT_TRUE(played);
    EXPECT_EQ(AdStatus::READY, WendAdsAPI::ShowAd(-3, [](bool) {}));
    EXPECT_EQ(AdStatus::NO_CONFIG, WendAdsAPI::ShowBanner(0, "", true, [](bool) {}));
    // The object that receives advert events was never created, so the fixed answers above did not
    // come through it.
    EXPECT_EQ(nullptr, world.Find(LoadEvents::kObjectName));
}

TEST_F(PublisherTest, TheEditorsMailRequestsGoToTheTesterWhenThereIsOne) {
    SdkPlatform::SetInEditor(true);
    world.CreateObject("Linker").AddComponent<USDKLinker>();
    std::vector<std::string> answers;
    // Kept as functions because the same two requests run twice, first without a tester and then
    // with one.
    auto mailList = [&] {
        KRVSDK::user().Impl().GetMailList([&](const std::string& text) { answers.push_back("mail:" + text); });
    };
    auto deleteMails = [&] {
        KRVSDK::user().DelMails("7|8",
                                [&](bool ok, const std::string&) { answers.push_back(ok ? "deleted" : "kept"); });
    };
    // No tester, as on a phone: the requests are refused and nobody is answered.
    mailList();
    deleteMails();
    Frames(2);
    EXPECT_TRUE(answers.empty());

    std::vector<std::string> requests;
    TestHelper::SetService([&](const std::string& tag, const std::string& plat, const TestHelper::Datas& datas,
                               TestHelper::Answer answer) {
        std::string request = tag + "@" + plat;
        for (const auto& [name, value] : datas) request += " " + name + "=" + value;
        requests.push_back(request);
        if (answer) answer(tag == "delMails" ? R"({"status":1})" : "letters");
    });
    mailList();
    deleteMails();
    // The empty second argument is left out of the request, which carries the nickname alone.
    KRVSDK::user().Impl().UpdateUserInfo("Ash", "");
    Frames(2);
    // The service outlives the test and refers to its local lists, so it is removed before they
    // go.
    TestHelper::SetService(nullptr);
    EXPECT_EQ((std::vector<std::string>{"getMailList@GP", "delMails@GP mailIds=7|8", "updateUser@GP nickname=Ash"}),
              requests);
    // Two answers for three requests: the nickname update was given no callback here.
    EXPECT_EQ((std::vector<std::string>{"mail:letters", "deleted"}), answers);
}

}  // namespace
}  // namespace mortwake

namespace mortwake {
namespace {

// An account class whose "updateUserInfo" answers, as the native side does, with "OnResult" to the link object.
class NicknameServices : public BridgeServices {
public:
    // Posts its answer while the call is still running. The message waits in the bridge's queue
    // until a frame, so the caller has returned before the result reaches it.
    class Account : public BridgeObject {
    public:
        BridgeValue Call(std::string_view method, std::span<const BridgeValue>) override {
            if (method == "updateUserInfo") Bridge::Post({SDKLinkUI::kObjectName, "OnResult", R"({"status":1})"});
            return {};
        }
    };
    // Any other class is reported as absent, so only account calls reach native code in this test.
    std::shared_ptr<BridgeObject> FindClass(std::string_view name) override {
        return name == SdkPlatform::kAccountClass ? account : nullptr;
    }
    std::shared_ptr<BridgeObject> Activity() override { return nullptr; }
    // One shared instance, handed out at each lookup.
    std::shared_ptr<BridgeObject> account = std::make_shared<Account>();
};

TEST_F(PublisherTest, TheNicknameAnswerReachesItsReceiverOnTheLinkObject) {
    Bridge::SetServices(std::make_shared<NicknameServices>());
    // The link object has to exist under this name before the request, because the answer is
    // addressed to it by name.
    SceneObject& link = world.CreateObject(SDKLinkUI::kObjectName);
    link.AddComponent<SDKLinkUI>();
    UserGP account;
    account.DoInit(world.CreateObject(SDKCallbackInf::kObjectName).AddComponent<SDKCallbackInf>());
    std::vector<std::pair<bool, std::string>> answers;
    account.mUpdateNicknameCallback = [&](bool ok, const std::string& data) { answers.emplace_back(ok, data); };
    account.UpdateUserInfo("Rook", "");
    Frames(2);
    // One request gives one answer, and status 1 in its text is read as success.
    ASSERT_EQ(1u, answers.size());
    EXPECT_TRUE(answers.front().first);
    EXPECT_NE(nullptr, link.GetComponent<SDKLinkUI>());  // the receiver leaves; the link object stays
    EXPECT_EQ(nullptr, link.GetComponent<OnStringResult>());
}

}  // namespace
}  // namespace mortwake
