// The game is killed at random moments while it buys, claims and settles. Whatever the moment, the save it leaves
// must read as some whole number of those payments: the price paid and the goods given, or neither.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <thread>

#include "app/ui_manager.h"
#include "battle/game_scene.h"
#include "battle/player.h"
#include "data/data_manager.h"
#include "data/items/consume_data_system.h"
#include "data/stages/stage_data_system.h"
#include "engine/core/clock.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "menu/rewards/mail_data.h"
#include "menu/rewards/mail_item.h"
#include "menu/rewards/mail_page.h"
#include "menu/store/currency_store_item.h"
#include "menu/store/store_page.h"
#include "sdk/manager/sdk_manager.h"
#include "stage/fighting_data_manager.h"
#include "support/temp_folder.h"

namespace mortwake {
namespace {

enum class PaymentKind { Buying, Claiming, Settling };

/// How many payments were made, written by the player in the same frame as each payment.
constexpr const char* kPaidKey = "killtest.payments";
constexpr int kMails = 150;
/// The longest wait before the kill, in microseconds, so that it falls among the first payments.
constexpr int kPopupMicros = 500000;
constexpr int kSettlingMicros = 60000;
constexpr int kMailDna = 7;

/// Plays one kind of payment again and again on the save in `folder`, committing after every frame as the
/// program's loop does, and stops after `stopAfter` payments (never when negative). Writes a byte to `ready` once
/// the game stands ready to pay, so that a kill falls among the payments.
void Pay(PaymentKind kind, const std::filesystem::path& folder, int stopAfter, int ready) {
    Clock::Set(DateTime(2026, 6, 1, 12, 0, 0));
    Application::SetScreenSize({1280, 720});
    auto store = Preferences::Open(folder);
    if (!store) _exit(3);
    World world;
    UIManager* pages = UIManager::Instance();
    SDKManager::Instance()->isTest = true;
    auto frame = [&] {
        Input::BeginFrame();
        world.Step(1.0f / 45);
        store->Save();
    };

    std::function<void(int)> pay;
    CurrencyStoreItem* pack = nullptr;
    MailPage* mailPage = nullptr;
    FightingDataManager* battle = nullptr;
    switch (kind) {
        case PaymentKind::Buying: {
            // 2500 coins for 50 diamonds, as often as the player likes.
            ConsumeDataSystem::AddData(ConsumeType::Diamond, 1000000);
            StorePage* shop =
                pages->ShowPage<StorePage>(false, [](StorePage& page) { page.storePageType = StorePageType::Coin; });
            pack = shop->Owner().Find("Panels/Coin/Pack")->GetComponent<CurrencyStoreItem>();
            pay = [&pack](int) { pack->BuyClick(); };
            break;
        }
        case PaymentKind::Claiming: {
            MailData& box = DataManager::Instance()->mailData();
            box.mailList.clear();
            for (int id = 1; id <= kMails; ++id) {
                MailInfo mail;
                mail.ID = id;
                mail.Title = "Gift " + std::to_string(id);
                mail.RewardIds = {static_cast<int>(ConsumeType::DNA)};
                mail.RewardCounts = {kMailDna};
                box.mailList.push_back(mail);
            }
            box.SaveMailData();
            mailPage = pages->ShowPage<MailPage>();
            pay = [&mailPage](int paid) {
                if (paid < kMails) mailPage->itemList.at(paid)->GetClick();
            };
            break;
        }
        case PaymentKind::Settling: {
            SceneObject& root = world.CreateObject("GameScene");
            auto& scene = root.AddComponent<GameScene>();
            SceneObject& body = world.CreateObject("Player");
            scene.player = &body.AddComponent<Player>();
            scene.SetGameState(GamePlayingState::Playing);
            battle = FightingDataManager::Instance();
            pay = [&battle](int) {
                battle->StageInit(*StageDataSystem::GetData(1));
                battle->dropCoinNum = 15;
                battle->SettleGame(true);
            };
            break;
        }
    }
    store->SetInt(kPaidKey, 0);
    frame();
    if (ready >= 0 && write(ready, "r", 1) != 1) _exit(4);

    std::mt19937 pause(7);
    for (int paid = 0; stopAfter < 0 || paid < stopAfter; ++paid) {
        pay(paid);
        store->SetInt(kPaidKey, paid + 1);
        for (int i = std::uniform_int_distribution(1, 3)(pause); i > 0; --i) frame();
    }
}

/// What the save holds that a payment moves: every consumable's total and each mail's claim.
std::string Holdings(const std::filesystem::path& folder) {
    auto store = Preferences::Open(folder);
    if (!store) return "no save";
    std::string out = "payments " + std::to_string(store->GetInt(kPaidKey, -1)) + "\n";
    for (const auto& item : ConsumeDataSystem::ConsumDatas())
        out += std::to_string(item->itemID) + " " + std::to_string(item->saveData.totalNum) + "\n";
    int claimed = 0;
    for (const MailInfo& mail : MailData::GetLocalMailList()) claimed += mail.isGet;
    return out + "mails claimed " + std::to_string(claimed) + "\n";
}

/// Runs `work` in a child with the test's state as it stands (no table loaded yet) and returns what it printed.
template <typename Work>
std::string InChild(Work&& work) {
    int pipe[2];
    if (::pipe(pipe) != 0) return "no pipe";
    pid_t child = fork();
    if (child == 0) {
        close(pipe[0]);
        std::string text = work();
        (void)!write(pipe[1], text.data(), text.size());
        _exit(0);
    }
    close(pipe[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(pipe[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(got));
    close(pipe[0]);
    waitpid(child, nullptr, 0);
    return text;
}

int Rounds() {
    // A short run here; MORTWAKE_KILL_ROUNDS asks for a long one.
    const char* asked = std::getenv("MORTWAKE_KILL_ROUNDS");
    return asked ? std::atoi(asked) : 9;
}

TEST(PaymentKills, EveryKillLeavesWholePaymentsOfBuyingClaimingAndSettling) {
    std::mt19937 random(2026);
    const int rounds = Rounds();
    int killedAmidPayments = 0;
    for (int round = 0; round < rounds; ++round) {
        const auto kind = static_cast<PaymentKind>(round % 3);
        SCOPED_TRACE("round " + std::to_string(round) + ", kind " + std::to_string(round % 3));
        testing::TempFolder folder;
        int ready[2];
        ASSERT_EQ(0, pipe(ready));
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            Pay(kind, folder.Path(), -1, ready[1]);
            _exit(0);
        }
        close(ready[1]);
        char byte = 0;
        ASSERT_EQ(1, read(ready[0], &byte, 1)) << "the game did not get ready to pay";
        close(ready[0]);
        // A purchase or a claim opens an award pop-up, which takes longer than a settlement.
        const int longest = kind == PaymentKind::Settling ? kSettlingMicros : kPopupMicros;
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, longest)(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        std::string left = InChild([&] { return Holdings(folder.Path()); });
        int paid = -1;
        std::sscanf(left.c_str(), "payments %d", &paid);
        ASSERT_GE(paid, 0) << left;
        killedAmidPayments += paid > 0;
        // The same number of payments made without a kill must leave the very same holdings.
        testing::TempFolder again;
        std::string whole = InChild([&] {
            Pay(kind, again.Path(), paid, -1);
            return Holdings(again.Path());
        });
        EXPECT_EQ(whole, left);
    }
    EXPECT_GT(killedAmidPayments, rounds / 2) << "most kills should fall after some payments";
}

}  // namespace
}  // namespace mortwake
