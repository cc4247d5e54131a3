/*
 * Exercises the advert loader's record of ready, failed and waiting units against the local
 * publisher services. A test starts the SDK, then steps frames, because configuration and load
 * results travel as queued messages that a frame delivers. Time moves by hand: advancing the
 * timers makes retries, time-outs and fail-list delays come due, and the frames after it deliver
 * what they queued.
 */
#include "sdk/adverts/ad_loader.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "sdk/adverts/ad_events.h"
#include "sdk/adverts/ad_pools.h"
#include "sdk/adverts/ads_api.h"
#include "sdk_fixture.h"

namespace mortwake {
namespace {

class AdLoaderTest : public testing::SdkFixture {
protected:
    void Start(Json services) {
        LocalPublisher::Install(std::move(services));
        WendAdsAPI::InitSDK();
        Frame();  // the configuration arrives and the first batch is asked for
    }
    static Json TwoVideos() {
        Json services = testing::AdvertConfig();
        Json& video = services["adConfig"]["data"][0];
        // The last field is the eCPM, so v1 is worth 10 and v2 20. They stand in ascending order,
        // which lets a test tell sorting by eCPM from list order.
        video.Set("ad_detail", Json(Json::Array{Json("local|a|k|v1|1|5|10"), Json("local|a|k|v2|1|5|20")}));
        services["adConfig"]["data"].Elements().pop_back();  // rewarded videos only
        return services;
    }
};

TEST_F(AdLoaderTest, APoolWithTooFewUnitsKeepsOneRetryPending) {
    Start(TwoVideos());
    Frames(3);
    ASSERT_EQ(2u, AdLoader::Readys(AdType::Video).size());
    // Both load results found nothing more to load; one 60 s retry waits, beside the store's autosave.
    EXPECT_EQ(2u, timers.WaitingCount());
    // Each pass fires the waiting retry and lets its results come back. If every load result
    // queued a retry of its own, the count would grow past two here.
    for (int minute = 0; minute < 5; ++minute) {
        timers.Advance(AdLoader::kRetryMilliseconds);
        Frames(3);
        EXPECT_EQ(2u, timers.WaitingCount()) << minute;
    }
}

TEST_F(AdLoaderTest, ObserversHearEveryUnitAskedForAndEveryLogLine) {
    std::vector<std::string> asked, lines;
    // Observers go in before Start, because Start already asks for the first batch.
    AdLoader::LoadAdEvent = [&asked](AdType pool, const AdUnit& unit) {
        asked.push_back(AdTypeName(pool) + ":" + unit->mAdUnitID);
    };
    AdLoader::LogEvent = [&lines](const std::string& line) { lines.push_back(line); };
    Start(TwoVideos());
    Frames(3);
    // The observers are static and hold references to the local vectors, so they must go before
    // those vectors do.
    AdLoader::LoadAdEvent = nullptr;
    AdLoader::LogEvent = nullptr;
    EXPECT_EQ((std::vector<std::string>{"Video:v2", "Video:v1"}), asked) << "by eCPM, as handed over";
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line == "Video 存在可请求广告 v2";
    })) << "the line that announced the batch";
}

TEST_F(AdLoaderTest, ALateTimeOutOrASecondSuccessLeavesALoadedUnitReadyOnce) {
    Start(testing::AdvertConfig());
    // The time-outs come due before the successes are delivered; their callbacks wait in the queue.
    timers.Advance(AdLoader::kLoadTimeoutMilliseconds);
    Frames(5);
    const auto& ready = AdLoader::Readys(AdType::Video);
    ASSERT_EQ(3u, ready.size());
    AdUnit unit = ready.front();
    EXPECT_FALSE(AdLoader::IsInFailList(AdType::Video, unit));
    EXPECT_EQ(0, AdLoader::GetLoadFailTimes(*unit));

    std::string report = R"({"code":0,"msg":"","revert":)" + unit->ToJson(AdType::Video).Dump() + "}";
    Bridge::Post({LoadEvents::kObjectName, "onLoadSuccess", report});
    Frames(2);
    // The reference sees the live list: a second entry for the same unit would make it four.
    EXPECT_EQ(3u, ready.size());
}

TEST_F(AdLoaderTest, AFailedUnitSitsOutThirtySecondsAndStopsAtItsRetryLimit) {
    Start(TwoVideos());
    Frames(3);
    AdUnit unit = PushDataManager::FindAdDetail(AdType::Video, "local", "v1");
    std::string report = R"({"code":3,"msg":"no fill","revert":)" + unit->ToJson(AdType::Video).Dump() + "}";
    AdLoader::RemoveReady(AdType::Video, unit);
    // Leaving the fail list does not clear the failure count, so it reads 1, 2, 3 over the rounds.
    for (int failure = 1; failure <= 3; ++failure) {
        Bridge::Post({LoadEvents::kObjectName, "onLoadFail", report});
        Frames(2);
        EXPECT_TRUE(AdLoader::IsInFailList(AdType::Video, unit));
        EXPECT_EQ(failure, AdLoader::GetLoadFailTimes(*unit));
        EXPECT_FALSE(AdLoader::CheckCanLoad(AdType::Video, unit));
        timers.Advance(AdLoader::kFailListMilliseconds);
        Frames(3);
        EXPECT_FALSE(AdLoader::IsInFailList(AdType::Video, unit));
    }
    EXPECT_FALSE(AdLoader::CheckCanLoad(AdType::Video, unit));  // three failures: asked for no more
}

}  // namespace
}  // namespace mortwake
