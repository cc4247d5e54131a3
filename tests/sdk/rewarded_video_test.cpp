/*
 * Plays rewarded videos from request to payment: a show takes a ready unit, the local card
 * displays it, and the card's report returns as a bridge message that answers the caller. The
 * tests vary that path with skips, native errors, failed or lost reports, a missing configuration
 * and used-up limits. The rule throughout is that a caller is answered exactly once. Start
 * prepares services, hooks and manager in that order, and frames must pass before a card's result
 * can be checked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "desktop/local_publisher.h"
#include "engine/core/fault.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "menu/store/user_score.h"
#include "sdk/adverts/ad_events.h"
#include "sdk/adverts/ad_loader.h"
#include "sdk/adverts/ad_pools.h"
#include "sdk/adverts/ad_store.h"
#include "sdk/adverts/ads_api.h"
#include "sdk/manager/sdk_manager.h"
#include "sdk/publisher/sdk_platform.h"
#include "sdk_fixture.h"

namespace mortwake {
namespace {

// The position is negative, but its plays are kept in the slot of its absolute value, here slot 9.
constexpr int kPosition = -9;
constexpr int kPlaysPerDay = 4;

/// Wraps the local services so that one native method raises, as a broken native side would.
class BrokenShow : public BridgeServices {
public:
    explicit BrokenShow(std::shared_ptr<LocalPublisher> inner) : inner_(std::move(inner)) {}
    // Only the advert class is wrapped. Other classes pass through untouched, and a class that is
    // not found stays null, so the wrapper never hides an absence.
    std::shared_ptr<BridgeObject> FindClass(std::string_view name) override {
        auto found = inner_->FindClass(name);
        if (name != SdkPlatform::kAdvertClass || !found) return found;
        return std::make_shared<Raising>(found);
    }
    std::shared_ptr<BridgeObject> Activity() override { return inner_->Activity(); }
    // A lookup makes a new wrapper, so the switch is static: it also reaches wrappers handed out
    // earlier. It outlives a test too, so whoever sets it has to clear it again.
    static inline bool broken = false;

private:
    struct Raising : BridgeObject {
        explicit Raising(std::shared_ptr<BridgeObject> inner) : inner(std::move(inner)) {}
        BridgeValue Call(std::string_view method, std::span<const BridgeValue> arguments) override {
            // Raised before the inner call, so the local publisher hears nothing of the show and
            // no card appears.
            if (broken && method == "ShowAd") throw BridgeError("the advert service is gone");
            return inner->Call(method, arguments);
        }
        std::shared_ptr<BridgeObject> inner;
    };
    std::shared_ptr<LocalPublisher> inner_;
};

// Keeps every answer in order, so that a second answer to the same show is seen as well as a wrong
// one.
struct Answers {
    std::vector<bool> results;
    void Take(bool result) { results.push_back(result); }
};

class RewardedVideoTest : public testing::SdkFixture {
protected:
    void Start(Json services = testing::AdvertConfig()) {
        // The services have to be in place before the manager is switched on below, as that is
        // what asks for the configuration.
        Bridge::SetServices(std::make_shared<BrokenShow>(std::make_shared<LocalPublisher>(std::move(services))));
        // With music on, a show should pause it and its end should resume it; the two counters
        // record both calls.
        SDKManager::hooks.musicOn = [] { return true; };
        SDKManager::hooks.pauseMusic = [this] { ++paused; };
        SDKManager::hooks.unpauseMusic = [this] { ++resumed; };
        SceneObject& object = world.CreateObject("(singleton) SDKManager");
        // Held inactive until its fields are set, so the manager does not start with default
        // values.
        object.SetActive(false);
        manager = &object.AddComponent<SDKManager>();
        manager->isTest = false;
        manager->adsVideoNum = std::vector<int>(28, 3);
        // Four plays here against three in the other slots, so a count read from the wrong slot
        // would show.
        manager->adsVideoNum.at(9) = kPlaysPerDay;
        object.SetActive(true);
        Frames(3);  // the configuration answer, then the load results
    }
    // Searched for at each call, because a later show has a card of its own; a pointer kept from
    // an earlier one could be stale.
    LocalAdvertCard* Card() { return world.FindComponent<LocalAdvertCard>(); }
    void Show(int position = kPosition) {
        // The frame after the request lets the card appear, so a test can use Card() straight
        // after Show().
        manager->ShowADS(position, {&answers, &Answers::Take});
        Frame();
    }

    SDKManager* manager = nullptr;
    Answers answers;
    int paused = 0;
    int resumed = 0;
};

TEST_F(RewardedVideoTest, LoadsByEcpmPlaysPaysOnceAndUsesUpAPlay) {
    Start();
    const auto& ready = AdLoader::Readys(AdType::Video);
    ASSERT_EQ(3u, ready.size());
    EXPECT_EQ("v30", ready.at(0)->mAdUnitID);
    EXPECT_EQ("v20", ready.at(1)->mAdUnitID);
    EXPECT_EQ("v10", ready.at(2)->mAdUnitID);
    int ratingBefore = manager->Score().GetTotalUserRatingScore();

    Show();
    ASSERT_NE(nullptr, Card());
    EXPECT_TRUE(answers.results.empty());  // nothing is paid while the card shows
    EXPECT_EQ(1, paused);
    SceneObject* skip = Card()->Owner().Find("Skip");
    ASSERT_NE(nullptr, skip);
    EXPECT_FALSE(skip->ActiveSelf());  // the amber button waits for the delay
    // At 1/45 s a frame, 140 frames make about 3.1 s.
    Frames(140);                       // the card runs in real time, past its delay
    EXPECT_TRUE(skip->ActiveSelf());
    skip->GetComponent<Button>()->Press();
    Frames(3);

    EXPECT_EQ(std::vector<bool>{true}, answers.results);
    EXPECT_EQ(1, resumed);
    EXPECT_EQ(kPlaysPerDay - 1, manager->GetADSNum(kPosition));
    EXPECT_EQ(1, AdCounters::GetAdPlayedTimesToDayAtPosition(kPosition));
    AdUnit played = PushDataManager::FindAdDetail(AdType::Video, "local", "v30");
    EXPECT_EQ(1, AdCounters::GetPushItemAlreadyPlayTimesToday(*played));
    EXPECT_EQ(ratingBefore + SDKManager::kRatingPerVideo, manager->Score().GetTotalUserRatingScore());
    // The close reloaded the played unit; a second report of it pays nothing.
    EXPECT_TRUE(AdLoader::IsInReadyList(AdType::Video, played));
    Bridge::Post({LoadEvents::kObjectName, "onPlaySuccess",
                  R"({"code":0,"msg":"","revert":)" + played->ToJson(AdType::Video).Dump() + "}"});
    Frames(2);
    EXPECT_EQ(1u, answers.results.size());
    EXPECT_EQ(kPlaysPerDay - 1, manager->GetADSNum(kPosition));
    EXPECT_EQ(0, fault::Count());
}

TEST_F(RewardedVideoTest, ASkippedFailedOrMissingVideoAnswersFalseOnceAndBringsTheMusicBack) {
    Start();
    struct Case {
        const char* what;
        bool nativeRaises;
        std::function<void()> afterShow;
    };
    // The second row has nothing to do after the show, since the error leaves no card to finish.
    // The third swaps the card's report for one with code 3 about the ready unit, so the failure
    // arrives by message like a real one.
    std::vector<Case> cases{
        {"skipped on the card", false, [this] { Card()->Finish(false); }},
        {"raised by the native side", true, [] {}},
        {"failed in a report", false,
         [this] {
             Card()->report = R"({"code":3,"msg":"no fill","revert":)" +
                              AdLoader::GetReadyAd(AdType::Video)->ToJson(AdType::Video).Dump() + "}";
             Card()->Finish(false);
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        answers.results.clear();
        // Read anew for each row. None of these endings may use up a play, so the count stays at
        // four throughout.
        int plays = manager->GetADSNum(kPosition);
        paused = resumed = 0;
        BrokenShow::broken = test.nativeRaises;
        Show();
        test.afterShow();
        Frames(3);
        BrokenShow::broken = false;
        EXPECT_EQ(std::vector<bool>{false}, answers.results);
        EXPECT_EQ(1, paused);
        EXPECT_EQ(1, resumed);
        EXPECT_EQ(plays, manager->GetADSNum(kPosition));
        // An answered caller must also leave the waiting list, or a later report could answer it
        // again.
        EXPECT_EQ(0u, AdInternalHelper::WaitingCallbacks());
        // Runs out the playing period, so that no row starts inside the one before it.
        timers.Advance(AdInternalHelper::kPlayingMilliseconds);
        Frames(3);
    }
}

TEST_F(RewardedVideoTest, AShowWithoutConfigurationOrReadyUnitAnswersFalseAtOnce) {
    Json services = Json::MakeObject();  // the native side has no configuration at all
    Start(services);
    Show();
    EXPECT_EQ(std::vector<bool>{false}, answers.results);
    // The music comes back although nothing was ever shown.
    EXPECT_EQ(1, resumed);
    EXPECT_EQ(AdStatus::NO_CONFIG, WendAdsAPI::ShowAd(-3, [](bool) {}));
}

TEST_F(RewardedVideoTest, ADisplacedCallerAndAShowStartedInsideTheCallbackAreEachAnsweredOnce) {
    Start();
    Answers first;
    Answers second;
    Answers third;
    // Asked of the advert API directly, so the manager's play counts and music stay out of this
    // test.
    WendAdsAPI::ShowAd(kPosition, [&](bool result) { first.Take(result); });
    Frame();
    // With no object to address, the report is lost when the card finishes. The first caller is
    // left waiting and the unit stays ready.
    Card()->eventObject.clear();  // this play's result never comes back
    Card()->Finish(true);
    timers.Advance(AdInternalHelper::kPlayingMilliseconds);
    Frames(2);
    // The unit is still ready: the next request takes it and displaces the first caller.
    EXPECT_EQ(AdStatus::PLAYING, WendAdsAPI::ShowAd(kPosition, [&](bool result) {
                  // The second caller asks for another show while its own answer is still being
                  // delivered. The new callback must survive the clearing of the one that is
                  // running.
                  second.Take(result);
                  WendAdsAPI::ShowAd(kPosition, [&](bool again) { third.Take(again); });
              }));
    // The displaced caller is told at once, before any frame has passed.
    EXPECT_EQ(std::vector<bool>{false}, first.results);
    Frame();
    // The playing period runs out while the card is still up, so the show made inside the callback
    // starts outside it.
    timers.Advance(AdInternalHelper::kPlayingMilliseconds);
    Frames(2);
    Card()->Finish(true);
    Frames(3);
    EXPECT_EQ(std::vector<bool>{true}, second.results);
    ASSERT_NE(nullptr, Card());  // the show made inside the callback plays, and keeps its own callback
    Card()->Finish(true);
    Frames(3);
    EXPECT_EQ(std::vector<bool>{true}, third.results);
    // Checked again at the end: neither of the later payments reached the displaced caller.
    EXPECT_EQ(std::vector<bool>{false}, first.results);
}

TEST_F(RewardedVideoTest, LimitsHoldAcrossARestartAndResetTheNextDay) {
    Start(testing::AdvertConfig(1));  // each unit plays once a day
    Show();
    Frames(140);
    Card()->Finish(true);
    Frames(3);
    ASSERT_EQ(std::vector<bool>{true}, answers.results);
    AdUnit played = PushDataManager::FindAdDetail(AdType::Video, "local", "v30");
    EXPECT_FALSE(AdLoader::IsInReadyList(AdType::Video, played));  // used up today

    // Quitting right after the play: the exit flush keeps what the throttle held back.
    loop.End();
    // The counters are read back from disk, so the checks below do not rest on values still in
    // memory. The manager itself lives on through this restart.
    ReopenStore();
    DataHelper::Load();
    EXPECT_EQ(kPlaysPerDay - 1, manager->GetADSNum(kPosition));
    EXPECT_EQ(1, AdCounters::GetAdPlayedTimesToDayAtPosition(kPosition));
    // The limit is one and v30 has one recorded play, so none is left today.
    EXPECT_FALSE(AdCounters::IsPushItemHasPlayTimeToday(*played));

    // The fixture's clock starts at noon, so 24 hours cross midnight exactly once.
    Clock::Advance(24 * 3600);
    DataHelper::Load();
    // The daily refresh restores the position's four plays, and the unit's own limit opens again
    // with the new day.
    manager->DailyRefresh();
    EXPECT_EQ(kPlaysPerDay, manager->GetADSNum(kPosition));
    EXPECT_EQ(0, AdCounters::GetAdPlayedTimesToDayAtPosition(kPosition));
    EXPECT_TRUE(AdCounters::IsPushItemHasPlayTimeToday(*played));
}

}  // namespace
}  // namespace mortwake
