/*
 * Feeds broken configurations, advert reports, gift-code answers and result messages to their
 * readers, and checks that each ends in a fallback value or is dropped. The tests are mostly
 * tables whose rows pair a text with its expected outcome, and a trace names the row that fails.
 * Some rows go straight to a parsing function; others are posted through the bridge and need
 * frames before their effect can be checked.
 */
#include <gtest/gtest.h>

#include "engine/core/fault.h"
#include "sdk/adverts/ad_config.h"
#include "sdk/adverts/ad_events.h"
#include "sdk/adverts/ad_pools.h"
#include "sdk/adverts/ad_store.h"
#include "sdk/adverts/ads_api.h"
#include "sdk/publisher/push_service.h"
#include "sdk/publisher/sdk_callback.h"
#include "sdk/publisher/user_service.h"
#include "sdk_fixture.h"

namespace mortwake {
namespace {

using MalformedInputTest = testing::SdkFixture;

// Builds one entry of the configuration's "data" list. The details stay raw Json values, so that a
// row can pass a null where a record text belongs.
Json Pool(int type, Json::Array details) {
    Json pool = Json::MakeObject();
    pool.Set("pool_type", type);
    pool.Set("ad_detail", Json(std::move(details)));
    return pool;
}

// Status 1 marks the configuration as switched on, so the parse goes on to the single pool given
// here.
Json Config(Json pool) {
    Json config = Json::MakeObject();
    config.Set("status", 1);
    config.Set("data", Json(Json::Array{std::move(pool)}));
    return config;
}

TEST_F(MalformedInputTest, BrokenAdvertRecordsAreSkippedOrEndTheParseWithoutHarm) {
    LocalPublisher::Install(Json::MakeObject());
    struct Case {
        const char* what;
        int pool;  // each case fills a pool of its own
        Json::Array records;
        int units;  // -1: the parse ended before the pool was handed on
    };
    // A record needs seven fields between bars: six are too few, an eighth is ignored, and blanks
    // around a field are trimmed. An empty network or a limit that is no number drops just that
    // record and leaves the pool with no units. A kind that is a word, or a null record, ends the
    // whole parse instead.
    std::vector<Case> cases{
        {"six fields", 2, {Json("local|a|k|u1|2|5")}, 0},
        {"eight fields, blanks around", 3, {Json(" huaweiad | app | key | unit1 |3| 5 | 12.5 |extra")}, 1},
        {"empty network", 4, {Json(" |a|k|u|4|5|1")}, 0},
        {"limit that is no number", 5, {Json("local|a|k|u|5|many|1")}, 0},
        {"no bar at all", 6, {Json("nonsense"), Json("")}, 0},
        {"a kind that is a word", 7, {Json("local|a|k|u|video|5|1")}, -1},
        {"a null record", 8, {Json(nullptr)}, -1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        AdConfig::ParseADConfig(Config(Pool(test.pool, test.records)));
        const auto& pools = PushDataManager::AdMap();
        auto found = pools.find(static_cast<AdType>(test.pool));
        // A missing pool and an empty one are different outcomes. As no two rows share a pool
        // number, an entry left by an earlier row cannot pass for this row's result.
        if (test.units < 0) {
            EXPECT_EQ(pools.end(), found);
        } else {
            ASSERT_NE(pools.end(), found);
            EXPECT_EQ(static_cast<size_t>(test.units), found->second.size());
        }
    }
    // Looked up after all the rows have run, so this also shows that the later parses, two of
    // which ended early, left pool 3 in place.
    AdUnit trimmed = PushDataManager::FindAdDetail(AdType::ScreenVideo, "huaweiad", "unit1");
    ASSERT_NE(nullptr, trimmed);
    EXPECT_EQ("app", trimmed->mAdAppID);
    EXPECT_FLOAT_EQ(12.5f, trimmed->mAdUnitECPM);
    EXPECT_EQ(5, trimmed->mAdUnitLimit);
}

TEST_F(MalformedInputTest, OnlyAConfigurationObjectReplacesTheCachedOne) {
    LocalPublisher::Install(Json::MakeObject());
    // The site is written as the text "3" yet is found below by the number 3, so numbers given as
    // text are accepted.
    const std::string good = R"({"status":1,"coverParam":[{"site":"3","rate":10}]})";
    AdConfig::OnAnswer(good);
    EXPECT_EQ(good, DataHelper::GetString(AdConfig::kCacheKey, ""));
    EXPECT_EQ(10, PushDataManager::FindConvertParam(3)->mPushRate);
    // Two of these are not readable as JSON, and two are valid JSON but not an object. None may
    // overwrite the cached text, which is kept exactly as it was received.
    for (const char* bad : {"<html>502 Bad Gateway</html>", "[1,2]", "{\"status\":", "42"}) {
        SCOPED_TRACE(bad);
        AdConfig::OnAnswer(bad);
        EXPECT_EQ(good, DataHelper::GetString(AdConfig::kCacheKey, ""));
    }
    AdConfig::OnAnswer(R"({"status":0})");  // an object is cached even when it is switched off
    EXPECT_EQ(R"({"status":0})", DataHelper::GetString(AdConfig::kCacheKey, ""));
    EXPECT_EQ(0, fault::Count());
}

TEST_F(MalformedInputTest, BrokenReportsReadAsNoUnitAndChangeNothing) {
    struct Case {
        const char* text;
        bool hasUnit;
        AdType pool;
        int code;
    };
    // A code written as the text "7" reads as 7, while the fraction 1.5 reads as 0. Only an object
    // under "revert" gives a unit. With no unit the pool stays AD, but a unit whose pool is a word
    // gets Null, so the two cases can be told apart.
    std::vector<Case> cases{
        {"", false, AdType::AD, 0},
        {"not json", false, AdType::AD, 0},
        {"[1]", false, AdType::AD, 0},
        {R"({"code":"7","msg":5})", false, AdType::AD, 7},
        {R"({"revert":5})", false, AdType::AD, 0},
        {R"({"revert":{"pool":"x"},"code":1.5})", true, AdType::Null, 0},
        {R"({"revert":{"channel":"local","unit":"u","pool":1},"code":2})", true, AdType::Video, 2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        EventData data = LoadEvents::Parse(test.text);
        EXPECT_EQ(test.hasUnit, data.unit.has_value());
        EXPECT_EQ(test.pool, data.poolType);
        EXPECT_EQ(test.code, data.code);
    }

    // Delivered to the receiver, none of them finds a unit, counts a play or faults.
    testing::SdkFixture::Frame();
    // The same texts now meet a started SDK with its units loaded. The last row names unit "u",
    // which this configuration does not hold, so even that well-formed report must find nothing.
    LocalPublisher::Install(testing::AdvertConfig());
    WendAdsAPI::InitSDK();
    Frames(3);
    for (const Case& test : cases) {
        for (const char* method :
             {"onLoadSuccess", "onLoadFail", "onStartShow", "onClose", "onPlaySuccess", "onPlayFail"}) {
            // Seven texts by six methods queue 42 messages, which the frames below deliver.
            Bridge::Post({LoadEvents::kObjectName, method, test.text});
        }
    }
    Frames(2);
    EXPECT_EQ(0, AdCounters::GetAdPlayedTimesToDayAtPosition(0));
    EXPECT_EQ(0, fault::Count());
}

TEST_F(MalformedInputTest, GiftCodeAndRewardTextsAnswerTheFailureFormOrSkipShortEntries) {
    struct Case {
        const char* text;
        bool answered;  // (data, list) rather than (null, null)
        size_t rewards;
    };
    // Success takes status "1" and a list under "data"; a plain string there counts as failure. In
    // the last row "1_11003" and "2" have fewer than three parts and are skipped, while "x_y_z"
    // has three and is kept, which makes two rewards.
    std::vector<Case> cases{
        {"", false, 0},
        {"<html>", false, 0},
        {R"({"status":"0"})", false, 0},
        {R"({"status":"1","data":"1_11003_100"})", false, 0},
        {R"({"status":"1","data":["1_11003", "2", "x_y_z", "1_11003_100"]})", true, 2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        int calls = 0;
        bool answered = false;
        size_t rewards = 0;
        // Failure is told by null pointers, not by an empty list, so both are tested before use.
        IUser::CallCDKeyCallback(test.text, [&](const std::string* data, const std::vector<GRewardItem>* items) {
            ++calls;
            answered = data != nullptr;
            rewards = items ? items->size() : 0;
        });
        EXPECT_EQ(1, calls);
        EXPECT_EQ(test.answered, answered);
        EXPECT_EQ(test.rewards, rewards);
    }
    // "x_y_z" reads its parts as -1: an unknown kind, kept as such.
    EXPECT_EQ(GRewardType::类型未知, GRewardItem::Parse("x_y_z")->type);
    // Kind 3 has two meanings, chosen by the middle part: -1 gives the first, while an id such as
    // 5 gives the second.
    EXPECT_EQ(GRewardType::开启全关卡, GRewardItem::Parse("3_-1_1")->type);
    EXPECT_EQ(GRewardType::添加物品, GRewardItem::Parse("3_5_1")->type);
}

}  // namespace
}  // namespace mortwake

namespace mortwake {
namespace {

TEST_F(MalformedInputTest, ResultMessagesWithoutANumericKindOrFigureRaiseNothing) {
    U3DAdResultCallback& receiver = world.CreateObject("AdCallback_1").AddComponent<U3DAdResultCallback>();
    std::vector<std::string> heard;
    receiver.OnResultEvt = [&](bool result, PushType type, AdPlayResultCode reason, float number) {
        heard.push_back(fmt::format("{} {} {} {}", result, static_cast<int>(type), static_cast<int>(reason), number));
    };
    using Message = void (U3DAdResultCallback::*)(std::string);
    // An empty expectation means that no event is raised. A handler that takes a figure splits its
    // text at the underscore: "0_12.5" becomes kind 0 and figure 12.5, while "340" has no
    // underscore and is dropped. Pointers to members let one loop drive four handlers.
    const std::vector<std::tuple<Message, std::string, std::string>> cases{
        {&U3DAdResultCallback::OnSuccess, "1", "true 1 0 0"},
        {&U3DAdResultCallback::OnSuccess, "video", ""},
        {&U3DAdResultCallback::OnSkip, "", ""},
        {&U3DAdResultCallback::OnCD, "0_12.5", "false 0 2 12.5"},
        {&U3DAdResultCallback::OnCD, "0_soon", ""},
        {&U3DAdResultCallback::OnCD, "x_3", ""},
        {&U3DAdResultCallback::OnKRVWallReward, "3_40", "true 3 0 40"},
        {&U3DAdResultCallback::OnKRVWallReward, "340", ""},
    };
    for (const auto& [message, text, expected] : cases) {
        // Cleared for each row, so that an event from one row is not counted for the next.
        heard.clear();
        (receiver.*message)(text);
        EXPECT_EQ(expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected}, heard) << text;
    }
}

}  // namespace
}  // namespace mortwake
