/*
 * Runs a prize wheel whose result is settled before it starts to turn. Init picks the day's
 * prizes, weights and price; Click requests the payment, and OnPaid marks the spin as used and
 * calls StartRotate, which draws the slot and saves its prize. OnUpdate then only animates towards
 * the chosen angle, and EndRotate pays from the saved value. While isRotate is set, the page can
 * be neither closed nor spun again.
 */
#include "menu/rewards/luck_pop.h"

#include <algorithm>
#include <string>

#include "app/game_audio_manager.h"
#include "app/time_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "data/data_encryption_manager.h"
#include "data/data_manager.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/recorder_keys.h"
#include "engine/core/describe.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "menu/rewards/luck_pop_item.h"
#include "menu/store/store_ui.h"

namespace mortwake {

DESCRIBE(LuckPop, GamePage,
         FIELDS(diskImg, oneDayDiamond, twoDayDiamond, threeDayDiamond, oneDayRandom, twoDayRandom, threeDayRandom,
                luckPopItems, consumeDiamondList, luckPopSpr, rotateCurve, rotateTime, lotteryBtn, coolTimeTip, timeTxt,
                consumTxt, consumImg),
         METHODS(Click));

using store_ui::SetShown;

namespace {

/// Whole turns before the wheel settles: at least this many, fewer than the second.
constexpr int kMinRounds = 8, kMaxRoundsExclusive = 12;
/// No prize is waiting to be paid.
constexpr int kNoPrize = -1;

Random& Draws() {
    return LuckPop::random ? *LuckPop::random : Random::Shared();
}

// With nothing saved the default of 1 counts as a spin still available; OnPaid stores 0 to use it
// up.
bool SpinUsed() {
    return DataEncryptionManager::GetInt(PlayerRecorderKey::LOTTERY_ENTER_KEY, 1) <= 0;
}

}  // namespace

// Walks the running sum until it passes the roll. With weights 10, 20, 70 a roll of 9 gives slot
// 0, 10 gives slot 1 and 30 gives slot 2. The comparison is strict, so a slot of weight 0 is never
// drawn.
std::optional<int> LuckPop::DrawSlot(const std::vector<int>& weights, int roll) {
    float sum = 0;
    for (size_t slot = 0; slot < weights.size(); ++slot) {
        sum += static_cast<float>(weights.at(slot));
        if (sum > static_cast<float>(roll)) return static_cast<int>(slot);
    }
    return std::nullopt;
}

// Half a step aims at the middle of the slot rather than its edge. Slot 2 of 8 after 8 rounds: the
// step is 45, so 22.5 - 45 * 6 - 2880 = -3127.5 degrees. A count of 0 gives a step of 0 instead of
// a division by zero.
float LuckPop::FinalAngle(int slot, int count, int rounds) {
    const int step = count > 0 ? 360 / count : 0;
    return static_cast<float>(step) * 0.5f - static_cast<float>(step * (count - slot)) -
           static_cast<float>(rounds * 360);
}

// 1999 gives 0, 2000 gives 1 and 4000 gives 2; the clamp keeps larger prizes on the last picture.
int LuckPop::PrizePicture(int prize) {
    return std::clamp(prize / kPrizeStep, 0, 2);
}

// Works from the saved value alone and needs no page, so the same code serves a finished spin and
// one that was cut short.
bool LuckPop::PayUnpaidPrize() {
    const int prize = DataEncryptionManager::GetInt(kUnpaidPrizeKey, kNoPrize);
    if (prize == kNoPrize) return false;
    // Cleared in the same commit as the payment, so it is paid exactly once.
    DataEncryptionManager::SetInt(kUnpaidPrizeKey, kNoPrize);
    if (ConsumeData* diamonds = ConsumeDataSystem::GetData(ConsumeType::Diamond)) diamonds->Add(prize);
    if (UIManager* pages = UIManager::Instance()) pages->ShowAward(static_cast<int>(ConsumeType::Diamond), prize, 0);
    return true;
}

void LuckPop::Init() {
    GamePage::Init();
    DataManager* hub = DataManager::Instance();
    const int counter = hub ? hub->LotteryActiveNUM() : -1;
    const std::vector<int>* prizes = nullptr;
    const std::vector<int>* weights = nullptr;
    // The counter runs down as the days go up: 2 is the first day, 0 the third. Any other value,
    // including the -1 used without a data manager, leaves the page's lists untouched.
    switch (counter) {
        case 2: prizes = &oneDayDiamond, weights = &oneDayRandom; break;
        case 1: prizes = &twoDayDiamond, weights = &twoDayRandom; break;
        case 0: prizes = &threeDayDiamond, weights = &threeDayRandom; break;
        default: return;
    }
    const size_t day = static_cast<size_t>(2 - counter);
    randomList = *weights;
    diamondNumList = *prizes;
    consumDiamond = day < consumeDiamondList.size() ? consumeDiamondList.at(day) : 0;
    // Starts from 0 so that a repeated Init does not add to the old sum, which is the exclusive
    // upper bound of the roll in StartRotate.
    allWidth = 0;
    for (int weight : randomList) allWidth += weight;
    for (size_t i = 0; i < luckPopItems.size() && i < diamondNumList.size(); ++i) {
        LuckPopItem* item = luckPopItems.at(i).TryGet();
        if (!item) continue;
        const int prize = diamondNumList.at(i);
        store_ui::SetText(item->diamondNumTxt, std::to_string(prize));
        const size_t picture = static_cast<size_t>(PrizePicture(prize));
        if (picture < luckPopSpr.size()) store_ui::SetSprite(item->diamondImg, luckPopSpr.at(picture));
    }
    store_ui::SetKey(coolTimeTip, "LotteryCDTime");
    store_ui::SetText(consumTxt, std::to_string(consumDiamond));
}

void LuckPop::Show() {
    GamePage::Show();
    SetDiskAngle(0);
    // Refresh has to come before TimeRefresh, which writes the countdown only when the button has
    // been made non-interactable.
    Refresh();
    TimeRefresh();
}

void LuckPop::Refresh() {
    GamePage::Refresh();
    const bool used = SpinUsed();
    SetShown(consumTxt, !used);
    SetShown(consumImg, !used);
    store_ui::SetInteractable(lotteryBtn, !used);
    SetShown(timeTxt, used);
    SetShown(coolTimeTip, used);
}

void LuckPop::TimeRefresh() {
    Button* button = lotteryBtn.TryGet();
    if (button && !button->Interactable())
        if (TimeManager* clock = TimeManager::Instance()) store_ui::SetText(timeTxt, clock->GetNextDay());
}

void LuckPop::OnUpdate() {
    if (!isRotate) return;
    // _time counts down from rotateTime: with 4 seconds in all and 3 left, the curve is read at
    // 0.25. The prize is paid on the first update that finds no time left, so a rotateTime of 0
    // ends the spin without dividing by it.
    if (_time > 0) {
        _time -= Time::Delta();
        SetDiskAngle(curRotateAngle * rotateCurve.Evaluate(1 - _time / rotateTime));
        return;
    }
    isRotate = false;
    EndRotate();
}

void LuckPop::OnBack() {
    if (isRotate) return;
    store_ui::Play(UIEffect::Cancel);
    GamePage::OnBack();
}

void LuckPop::Close() {
    if (isRotate) return;
    GamePage::Close();
}

void LuckPop::Click() {
    if (isRotate) return;
    ConsumeDataSystem::ReduceData(ConsumeType::Diamond, consumDiamond, kSpendTag, {this, &LuckPop::OnPaid});
}

void LuckPop::OnPaid(bool paid) {
    if (!paid) {
        store_ui::Play(UIEffect::Cancel);
        if (UIManager* pages = UIManager::Instance())
            pages->ShowLackOfMoney(ConsumeType::Diamond, static_cast<float>(consumDiamond), {}, {});
        return;
    }
    // Stored before Refresh, which reads it to swap the price for the countdown.
    DataEncryptionManager::SetInt(PlayerRecorderKey::LOTTERY_ENTER_KEY, 0);
    store_ui::Play(UIEffect::LuckBtn);
    StartRotate();
    store_ui::RefreshTopBar();
    Refresh();
}

void LuckPop::StartRotate() {
    SetDiskAngle(0);
    isRotate = true;
    _time = rotateTime;
    Random& draws = Draws();
    const int roll = draws.Range(0, allWidth);
    // When no slot is drawn, awardListNum keeps its earlier value.
    if (std::optional<int> slot = DrawSlot(randomList, roll)) awardListNum = *slot;
    const int rounds = draws.Range(kMinRounds, kMaxRoundsExclusive);
    curRotateAngle = FinalAngle(awardListNum, static_cast<int>(randomList.size()), rounds);
    // Saved in the frame the spin was paid for, so quitting while the wheel turns loses nothing.
    if (awardListNum >= 0 && static_cast<size_t>(awardListNum) < diamondNumList.size())
        DataEncryptionManager::SetInt(kUnpaidPrizeKey, diamondNumList.at(static_cast<size_t>(awardListNum)));
}

// Pays what StartRotate saved rather than looking the slot up again, so the payment also clears
// the saved prize.
void LuckPop::EndRotate() {
    PayUnpaidPrize();
}

void LuckPop::SetDiskAngle(float degrees) {
    if (UiImage* disk = diskImg.TryGet()) disk->Owner().SetLocalEulerAngles(Vec3(0, 0, degrees));
}

}  // namespace mortwake
