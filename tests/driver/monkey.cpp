#include "driver/monkey.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "battle/game_scene.h"
#include "data/items/consume_data_system.h"
#include "data/items/debris_system.h"
#include "desktop/widgets.h"
#include "driver/driver.h"
#include "engine/core/fault.h"
#include "engine/platform/application.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_listener.h"
#include "engine/ui/selectable.h"
#include "stage/prop_data_manager.h"

namespace mortwake {

namespace {

/// How often a step of each kind is chosen, in menus and in battle. Taps on what can be pressed come first, so
/// the run goes somewhere; a battle is played more with drags and held fingers.
struct Weights {
    int tapLive, tapAnywhere, drag, hold, key, back, clock, rest;
    int Total() const { return tapLive + tapAnywhere + drag + hold + key + back + clock + rest; }
};
constexpr Weights kMenuWeights{55, 8, 10, 4, 4, 4, 3, 10};

/// Buttons that lead on toward a battle or back out of a result, by object name: pressed first now and then, so
/// that a run reaches battles as well as menus.
constexpr const char* kOnward[] = {"Campaign", "Start", "Continue", "Close", "Skip"};
constexpr float kOnwardChance = 0.25f;
constexpr Weights kBattleWeights{30, 5, 30, 15, 8, 3, 1, 8};

/// The keys a player at a keyboard would reach for, the battle's and a few more.
constexpr Key kKeys[] = {Key::W,      Key::A,      Key::S,      Key::D,   Key::LeftShift, Key::R,
                         Key::Space,  Key::Q,      Key::E,      Key::F,   Key::C,         Key::Alpha1,
                         Key::Alpha2, Key::Alpha3, Key::Return, Key::Tab, Key::LeftAlt,   Key::Backspace};

/// The calendar jumps by between a minute and three days, evenly spread over the logarithm: as many jumps of
/// minutes as of hours and of days.
constexpr double kShortestJump = 60;
constexpr double kLongestJump = 3 * 24 * 3600;

/// Points tried for what a press reaches: a grid of this many columns and rows over the screen.
constexpr int kGridColumns = 24;
constexpr int kGridRows = 14;

/// Frames between checks of the picture and of the balances, which cost more than the fault count.
constexpr int kPictureEvery = 15;
constexpr int kDebtEvery = 45;
constexpr int kShotEvery = 450;

/// A screen unchanged this many times the stuck time is a dead end even with something left to press.
constexpr double kDeadEndFactor = 5;

/// Whether a press on the object (or the nearest listener above it) is heard.
SceneObject* ListenerAt(SceneObject* object) {
    for (; object; object = object->Parent()) {
        for (PointerListener* listener : object->GetComponents<PointerListener>()) {
            constexpr unsigned kPressed = pointer::kClick | pointer::kDown | pointer::kDragAll;
            if (!(listener->Wants() & kPressed)) continue;
            auto* selectable = dynamic_cast<Selectable*>(listener);
            if (selectable && !selectable->IsInteractable()) return nullptr;
            return object;
        }
    }
    return nullptr;
}

/// The last steps, kept where a crash handler can write them without allocating.
struct CrashNotes {
    static constexpr size_t kLine = 200;
    std::array<std::array<char, kLine>, 16> lines{};
    size_t next = 0;
    std::array<char, 64> seed{};
};
CrashNotes crashNotes;

void WriteCrashNotes(int signal) {
    auto put = [](const char* text) { (void)!write(STDERR_FILENO, text, std::strlen(text)); };
    put("\nmonkey: crashed; ");
    put(crashNotes.seed.data());
    put("\nmonkey: its last steps:\n");
    for (size_t i = 0; i < crashNotes.lines.size(); ++i) {
        const auto& line = crashNotes.lines[(crashNotes.next + i) % crashNotes.lines.size()];
        if (!line[0]) continue;
        put("  ");
        put(line.data());
        put("\n");
    }
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

std::string PointText(Vec2 at) {
    return std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y));
}

}  // namespace

Json Monkey::Outcome::Line() const {
    Json line = Json::MakeObject();
    line.Set("ok", ok);
    if (!problem.empty()) line.Set("problem", problem);
    line.Set("frames", frames);
    line.Set("steps", steps);
    line.Set("battles", battles);
    line.Set("clockJumps", clockJumps);
    line.Set("targets", targets);
    line.Set("quit", quit);
    return line;
}

Monkey::Monkey(Driver& driver, Options options) : driver_(driver), options_(options), random_(options.seed) {
    std::snprintf(crashNotes.seed.data(), crashNotes.seed.size(), "seed %llu",
                  static_cast<unsigned long long>(options.seed));
}

void Monkey::ReportCrashes() {
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) ::signal(signal, WriteCrashNotes);
}

std::optional<std::string> Monkey::FindDebt() {
    for (const auto& item : ConsumeDataSystem::ConsumDatas()) {
        if (item->saveData.totalNum < 0)
            return "item " + std::to_string(item->itemID) + " stands at " + std::to_string(item->saveData.totalNum);
    }
    for (const auto& shards : DebrisSystem::DebrisDatas()) {
        if (shards->saveData.totalNum < 0)
            return "shards " + std::to_string(shards->itemID) + " stand at " +
                   std::to_string(shards->saveData.totalNum);
    }
    for (const PropSaveData& prop : PropDataManager::Archive()) {
        if (prop.Count < 0) return "prop " + std::to_string(prop.ID) + " stands at " + std::to_string(prop.Count);
    }
    return std::nullopt;
}

Monkey::Outcome Monkey::Run() {
    unchangedSince_ = 0;
    // The driver may have played before this run (a late save's stages), so the run's own clock starts now.
    lastLive_ = driver_.Frames() * driver_.StepSeconds();
    while (outcome_.ok && !outcome_.quit && driver_.Frames() < options_.frames) Step();
    outcome_.frames = driver_.Frames();
    outcome_.targets = static_cast<int>(tapped_.size());
    if (outcome_.ok) Check();
    outcome_.lastSteps.assign(recent_.begin(), recent_.end());
    if (!outcome_.ok) outcome_.screen = Widgets::Dump(driver_.GetWorld());
    return outcome_;
}

void Monkey::Note(std::string step) {
    ++outcome_.steps;
    recent_.push_back("frame " + std::to_string(driver_.Frames()) + ": " + std::move(step));
    auto& line = crashNotes.lines[crashNotes.next];
    std::snprintf(line.data(), line.size(), "%s", recent_.back().c_str());
    crashNotes.next = (crashNotes.next + 1) % crashNotes.lines.size();
    if (recent_.size() > kRecentSteps) recent_.pop_front();
}

void Monkey::Step() {
    const Weights& weights = inBattle_ ? kBattleWeights : kMenuWeights;
    int pick = random_.Range(0, weights.Total());
    auto take = [&pick](int weight) { return (pick -= weight) < 0; };
    if (take(weights.tapLive)) return TapLive();
    if (take(weights.tapAnywhere)) return TapAnywhere();
    if (take(weights.drag)) return Drag(inBattle_);
    if (take(weights.hold)) return Hold();
    if (take(weights.key)) return PressKey();
    if (take(weights.back)) return Back();
    if (take(weights.clock)) return JumpClock();
    Rest();
}

std::vector<Monkey::Target> Monkey::LiveTargets() const {
    std::vector<Target> targets;
    const EventSystem* events = driver_.GetWorld().TryGet<EventSystem>();
    if (!events) return targets;
    Vec2 screen = Application::ScreenSize();
    for (int column = 0; column < kGridColumns; ++column) {
        for (int row = 0; row < kGridRows; ++row) {
            Vec2 at = Vec2((column + 0.5f) / kGridColumns, (row + 0.5f) / kGridRows) * screen;
            Graphic* hit = events->RaycastPress(at);
            SceneObject* listener = hit ? ListenerAt(&hit->Owner()) : nullptr;
            if (!listener) continue;
            bool known = false;
            for (const Target& target : targets) known = known || target.object == listener;
            if (!known) targets.push_back({listener, at});
        }
    }
    return targets;
}

Vec2 Monkey::AnyPoint() {
    Vec2 screen = Application::ScreenSize();
    return {random_.Range(0.0f, screen.x - 1), random_.Range(0.0f, screen.y - 1)};
}

void Monkey::TapLive() {
    std::vector<Target> targets = LiveTargets();
    if (targets.empty()) return TapAnywhere();
    lastLive_ = driver_.Frames() * driver_.StepSeconds();
    if (random_.Value() < kOnwardChance) {
        std::vector<Target> onward;
        for (const Target& target : targets) {
            for (const char* name : kOnward) {
                if (target.object->Name() == name) onward.push_back(target);
            }
        }
        if (!onward.empty()) targets = std::move(onward);
    }
    // What has been pressed least is likelier, so that the run reaches the pages behind it.
    std::vector<float> chances;
    float total = 0;
    for (const Target& target : targets) {
        chances.push_back(1.0f / static_cast<float>(1 + tapped_[target.object->Path()]));
        total += chances.back();
    }
    size_t pick = 0;
    for (float left = random_.Range(0.0f, total); pick + 1 < targets.size() && left > chances.at(pick); ++pick)
        left -= chances.at(pick);
    const Target& target = targets.at(pick);
    ++tapped_[target.object->Path()];
    Note("tap " + target.object->Path() + " at " + PointText(target.at));
    driver_.Touch(kFinger, Input::TouchAction::Down, target.at);
    if (!Frames(random_.Range(1, 4))) return;
    driver_.Touch(kFinger, Input::TouchAction::Up, target.at);
    Frames(random_.Range(1, 20));
}

void Monkey::TapAnywhere() {
    Vec2 at = AnyPoint();
    Note("tap at " + PointText(at));
    driver_.Touch(kFinger, Input::TouchAction::Down, at);
    if (!Frames(random_.Range(1, 4))) return;
    driver_.Touch(kFinger, Input::TouchAction::Up, at);
    Frames(random_.Range(1, 20));
}

void Monkey::Drag(bool battle) {
    Vec2 screen = Application::ScreenSize();
    Vec2 from = AnyPoint();
    // In battle a drag is a thumb on the joystick's half or a finger turning on the other, with a second finger
    // down now and then, as two thumbs are.
    bool second = battle && random_.Value() < 0.3f;
    Vec2 to = from + Vec2(random_.Range(-0.4f, 0.4f), random_.Range(-0.4f, 0.4f)) * screen;
    to = glm::clamp(to, Vec2(0), screen - 1.0f);
    int frames = random_.Range(3, battle ? 90 : 30);
    Note("drag " + PointText(from) + " to " + PointText(to) + " in " + std::to_string(frames) +
         (second ? " frames with a second finger" : " frames"));
    Vec2 other = AnyPoint();
    driver_.Touch(kFinger, Input::TouchAction::Down, from);
    if (second) driver_.Touch(kSecondFinger, Input::TouchAction::Down, other);
    for (int i = 1; i <= frames; ++i) {
        if (!Frames(1)) return;
        Vec2 at = from + (to - from) * (static_cast<float>(i) / frames);
        driver_.Touch(kFinger, Input::TouchAction::Move, at);
        if (second) driver_.Touch(kSecondFinger, Input::TouchAction::Move, other + Vec2(0, i % 7 - 3.0f));
    }
    driver_.Touch(kFinger, Input::TouchAction::Up, to);
    if (second) driver_.Touch(kSecondFinger, Input::TouchAction::Up, other);
    Frames(1);
}

void Monkey::Hold() {
    std::vector<Target> targets = LiveTargets();
    Vec2 at = targets.empty() ? AnyPoint() : targets.at(random_.Range(0, static_cast<int>(targets.size()))).at;
    int frames = random_.Range(20, 135);
    Note("hold " + PointText(at) + " for " + std::to_string(frames) + " frames");
    driver_.Touch(kFinger, Input::TouchAction::Down, at);
    if (!Frames(frames)) return;
    driver_.Touch(kFinger, Input::TouchAction::Up, at);
    Frames(1);
}

void Monkey::PressKey() {
    Key key = kKeys[random_.Range(0, static_cast<int>(std::size(kKeys)))];
    int frames = random_.Range(1, 60);
    Note("key " + std::to_string(static_cast<int>(key)) + " for " + std::to_string(frames) + " frames");
    driver_.Key(key, true);
    if (!Frames(frames)) return;
    driver_.Key(key, false);
    Frames(1);
}

void Monkey::Back() {
    Note("back");
    driver_.Key(Key::Escape, true);
    if (!Frames(1)) return;
    driver_.Key(Key::Escape, false);
    Frames(random_.Range(1, 20));
}

void Monkey::JumpClock() {
    double seconds = std::exp(
        random_.Range(static_cast<float>(std::log(kShortestJump)), static_cast<float>(std::log(kLongestJump))));
    Note("clock forward " + std::to_string(static_cast<long>(seconds)) + " s");
    ++outcome_.clockJumps;
    driver_.AdvanceClock(seconds);
    Frames(1);
}

void Monkey::Rest() {
    int frames = random_.Range(10, 135);
    Note("rest " + std::to_string(frames) + " frames");
    Frames(frames);
}

bool Monkey::Frames(int count) {
    for (int i = 0; i < count && outcome_.ok && !outcome_.quit; ++i) {
        if (driver_.Frames() >= options_.frames) return false;
        // With a shot folder, a picture now and then shows where the run has gone; a shot is a frame as well.
        std::string ignored;
        if (!driver_.Options().shots.empty() && driver_.Frames() % kShotEvery == 0) {
            driver_.Shot("monkey_" + std::to_string(driver_.Frames()), &ignored);
        } else {
            driver_.Step();
        }
        Check();
    }
    return outcome_.ok && !outcome_.quit && driver_.Frames() < options_.frames;
}

void Monkey::Check() {
    if (fault::Count() > 0) {
        outcome_.ok = false;
        outcome_.problem = "a fault was logged (see above)";
        return;
    }
    if (Application::QuitRequested()) outcome_.quit = true;
    bool battle = GameScene::Self() != nullptr;
    if (battle && !inBattle_) ++outcome_.battles;
    inBattle_ = battle;
    std::int64_t frame = driver_.Frames();
    if (frame % kDebtEvery == 0) {
        if (auto debt = FindDebt()) {
            outcome_.ok = false;
            outcome_.problem = "a balance went below zero: " + *debt;
            return;
        }
    }
    if (frame % kPictureEvery != 0) return;
    double now = frame * driver_.StepSeconds();
    // A screen with nothing to press for twice the stuck time is a dead end even while something on it moves,
    // such as a black fade that never ends.
    if (now - lastLive_ >= options_.stuckSeconds) {
        if (!LiveTargets().empty()) {
            lastLive_ = now;
        } else if (now - lastLive_ >= 2 * options_.stuckSeconds) {
            outcome_.ok = false;
            outcome_.problem =
                "nothing could be pressed for " + std::to_string(static_cast<int>(now - lastLive_)) + " s";
            return;
        }
    }
    std::string picture = Widgets::Dump(driver_.GetWorld());
    if (picture != lastPicture_) {
        lastPicture_ = std::move(picture);
        unchangedSince_ = now;
        return;
    }
    double unchanged = now - unchangedSince_;
    bool nothingToPress = unchanged >= options_.stuckSeconds && LiveTargets().empty();
    if (nothingToPress || unchanged >= options_.stuckSeconds * kDeadEndFactor) {
        outcome_.ok = false;
        outcome_.problem = "the screen has not changed for " + std::to_string(static_cast<int>(unchanged)) + " s" +
                           (nothingToPress ? " and nothing on it can be pressed" : " whatever was pressed");
    }
}

}  // namespace mortwake
