/*
 * Times the game in three parts and gathers the figures into one flat JSON object. Run launches
 * the program once for each part and reads the last line the child prints, while RunPart does the
 * measuring of one part with a driver of its own. Load, Sim and Draw go to the menu with ReachMenu
 * and into a battle with EnterStage; Sim and Draw then call Measure, which holds a crowd at a set
 * size and times one FightFrame after another. Failures travel through error_, so it has to be
 * tested before a part's figures are used.
 */
#include "driver/bench.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numeric>

#include "app/game_page.h"
#include "app/ui_manager.h"
#include "app/ui_start.h"
#include "battle/base_camera_script.h"
#include "battle/game_scene.h"
#include "battle/input_controller.h"
#include "battle/player.h"
#include "data/stages/stage_data.h"
#include "data/stages/stage_data_system.h"
#include "desktop/local_publisher.h"
#include "driver/bot_fingers.h"
#include "driver/driver.h"
#include "enemies/base_enemy.h"
#include "enemies/spawn/endless_enemy_spawn.h"
#include "engine/core/fault.h"
#include "engine/render/quality.h"
#include "engine/render/render_system.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "menu/main/main_page.h"
#include "stage/fighting_data_manager.h"
#include "stage/loading_page.h"

// POSIX leaves this declaration to the program; posix_spawn gets it so that the child has the
// parent's environment.
extern char** environ;

namespace mortwake {

namespace {

// These names are compared with the names of scene objects, so a page or button renamed in the
// game must be renamed here too.
constexpr const char* kBattlePage = "FightingPage";
constexpr const char* kFireButton = "FireButton";
constexpr const char* kMainPage = "MainPage";
constexpr double kReachSeconds = 60;  ///< Of game time, for the menu, a stage or a crowd to be there.
// The result keys spell these sizes out (simMs30, simMs120, frameMs30), so a change of size needs
// new keys as well.
constexpr int kSmallCrowd = 30;
constexpr int kLargeCrowd = 120;
/// Far above any hit of a chapter-1 gun, so that no shot kills and the crowd keeps its size.
constexpr float kCrowdHitPoints = 1e6f;
/// Seconds of invincibility given every frame: the crowd's blows never reach the player.
constexpr float kShield = 1;
/// Where the crowd comes from: rows across the road ahead of the player, metres.
constexpr float kCrowdNearest = 12, kCrowdRowStep = 4, kCrowdHalfWidth = 4;
// Twelve points in all: rows 12, 16, 20 and 24 metres ahead, with columns at -4, 0 and 4 metres
// across. The spacing divides by the columns less one, so there must be at least two.
constexpr int kCrowdRows = 4, kCrowdColumns = 3;
constexpr float kCrowdInterval = 0.05f;  ///< Seconds between two enemies while the crowd is short.
// Added to the position of an enemy that has no aim bone, so that the shots do not go at its
// origin.
constexpr Vec3 kChest{0, 1.2f, 0};

// An enemy type and its upper bound in the draw: bounds of 0.4, 0.7 and 1 give shares of 40%, 30%
// and 30%. The list has to rise and end at 1.
struct Kind {
    EnemyType type;
    float weight;  ///< Cumulative, as the spawn records list them.
};
/// The common daroves of chapter 1's streets.
constexpr Kind kCrowdKinds[] = {{EnemyType::E_MAN1, 0.4f}, {EnemyType::E_MAN2, 0.7f}, {EnemyType::E_WOMAN1, 1}};

double Milliseconds(std::int64_t ns) {
    return static_cast<double>(ns) / 1e6;
}

// Takes a copy, because Quantile sorts what it is given and the caller's samples should keep their
// order. An even count answers the lower of the two middle values: the second of four.
double Median(std::vector<double> samples) {
    return Bench::Quantile(samples, 0.5);
}

/// Rounds to hundredths, which is finer than any figure of the bench can be trusted to.
double Rounded(double value) {
    return std::round(value * 100) / 100;
}

// A page that exists but is hidden does not count. Null means "not yet" to the loops that poll
// this once a frame.
GamePage* ShownPage(World& world, const std::string& name) {
    for (GamePage* page : world.FindComponents<GamePage>()) {
        if (page->Owner().Name() == name && page->IsShown()) return page;
    }
    return nullptr;
}

/// The three load averages of the machine, as `uptime` shows them.
Json LoadAverage() {
    Json loads = Json::MakeArray();
    std::ifstream file("/proc/loadavg");
    for (int i = 0; i < 3; ++i) {
        double value = 0;
        // A figure that cannot be read is left out, so the array may hold fewer than three, or
        // none.
        if (file >> value) loads.Append(value);
    }
    return loads;
}

// The highest value since the process began, not the present one: it takes in the menu and the
// stage load, and it does not fall when memory is given back.
double PeakResidentMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

/// Runs `argv` with its standard output read back; answers its last line, or an empty one.
std::string RunChild(const std::vector<std::string>& argv, int* status) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only standard output goes into the pipe; the child's standard error stays the parent's, so
    // its messages are still seen as they come.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> args;
    // The pointers lead into argv's own strings, which therefore have to outlive the spawn. The
    // list must end with a null pointer.
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t child = 0;
    // posix_spawn takes a path and does not search PATH, so the first argument has to lead to the
    // program by itself.
    int spawned = posix_spawn(&child, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end has to go before the reading starts: read reports the end only when
    // no write end is open, and the loop below would otherwise wait for ever.
    close(pipeEnds[1]);
    std::string out;
    char buffer[4096];
    // Reads to the end before waiting for the child. The other way round, a child that filled the
    // pipe would block on its write while the parent blocked in waitpid.
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, got);
    close(pipeEnds[0]);
    *status = -1;
    // No child was made, so there is none to wait for; the status stays at -1, which does not read
    // as a normal exit.
    if (spawned != 0) return {};
    waitpid(child, status, 0);
    while (!out.empty() && out.back() == '\n') out.pop_back();
    // Whatever the child printed before its last line is dropped: "a\nb" answers "b", and a single
    // line is answered whole.
    size_t lineStart = out.rfind('\n');
    return lineStart == std::string::npos ? out : out.substr(lineStart + 1);
}

}  // namespace

Bench::Bench(Driver& driver, Options options) : driver_(driver), options_(options) {}
// Defined here because deleting through fingers_ needs the complete BotFingers type.
Bench::~Bench() = default;

// The steady clock does not jump when the system time is set. On Linux its readings also agree
// between processes, which lets a child subtract a start time taken by its parent.
std::int64_t Bench::NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Sorts the caller's vector in place. With ten samples, a share of 0.5 gives rank 5 and so index
// 4, and 0.99 gives the ceiling of 9.9, the last one. No samples give 0.
double Bench::Quantile(std::vector<double>& samples, double share) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    // The nearest rank: the value that `share` of the samples do not exceed.
    auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(samples.size())));
    // The clamp turns the rank 0 of a zero share into the first sample and keeps a share above 1
    // on the last.
    return samples.at(std::clamp<size_t>(rank, 1, samples.size()) - 1);
}

const char* Bench::NameOf(Part part) {
    switch (part) {
        case Part::Load: return "load";
        case Part::Sim: return "sim";
        case Part::Draw: return "draw";
    }
    return "";
}

// The parts run one after another, each in a fresh process, so the peak memory of one is not
// raised by another and the first frame is timed from a cold start. The first part to fail ends
// the run; the figures gathered so far stay in the result beside the error.
Json Bench::Run(const std::string& program, const Options& options, const DriverOptions& driverOptions) {
    Json result = Json::MakeObject();
    result.Set("ok", true);
    Json parts = Json::MakeObject();
    for (Part part : {Part::Load, Part::Sim, Part::Draw}) {
        // The list is built anew for each part, so the start time is taken just before that part's
        // child is spawned.
        std::vector<std::string> argv{
            program,        "bench",
            "--part",       NameOf(part),
            "--frames",     std::to_string(options.frames),
            "--warmup",     std::to_string(options.warmup),
            "--stage",      std::to_string(options.stageId),
            "--size",       std::to_string(driverOptions.size.x) + "x" + std::to_string(driverOptions.size.y),
            "--started-ns", std::to_string(NowNs())};
        if (driverOptions.seed) argv.insert(argv.end(), {"--seed", std::to_string(*driverOptions.seed)});
        if (!driverOptions.shots.empty()) argv.insert(argv.end(), {"--shots", driverOptions.shots.string()});
        int status = 0;
        std::string line = RunChild(argv, &status);
        std::string error;
        std::optional<Json> figures = Json::Parse(line, &error);
        // A part counts only if it printed a JSON object and also exited normally with 0; figures
        // from a child that crashed afterwards are refused.
        bool ran = figures && figures->IsObject() && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!ran) {
            result.Set("ok", false);
            result.Set("error", std::string("the ") + NameOf(part) + " part failed: " +
                                    (figures ? (*figures)["error"].AsString() : "no figures (" + error + ")"));
            return result;
        }
        // All parts share one flat object, so their keys must differ: Load says stageLoadStage
        // where Sim says stage. The part's own "ok" is left out because the result has one for the
        // whole run.
        for (const auto& [key, value] : figures->Members()) {
            if (key != "ok" && key != "faults") result.Set(key, value);
        }
    }
    return result;
}

// Measures one part in the calling process. The start time matters to Draw alone, which counts its
// first frame from it.
Json Bench::RunPart(Part part, const Options& options, DriverOptions driverOptions, std::int64_t startedNs) {
    // The menu first, with every stage open, no intro and no lessons, as a player far into the game meets it.
    driverOptions.startGame = true;
    UIStart::SetSwitches({.skipIntro = true, .unlockAll = true, .noTutorial = true});
    Driver driver(driverOptions);
    Json result = Json::MakeObject();
    std::string error;
    if (!driver.Start(&error)) {
        result.Set("ok", false);
        result.Set("error", error);
        return result;
    }
    Bench bench(driver, options);
    // A stage id of 0 means that none was chosen. Load does not use this choice, since it takes
    // the largest stage.
    if (bench.options_.stageId == 0) {
        const StageData* second = StageDataSystem::GetStoryData(1, 2);
        bench.options_.stageId = second ? second->id : 0;
    }
    switch (part) {
        case Part::Load: result = bench.Load(); break;
        case Part::Sim: result = bench.Sim(); break;
        case Part::Draw: result = bench.Draw(startedNs); break;
    }
    // An error overrides the part's figures but does not remove those already set.
    if (!bench.error_.empty()) {
        result.Set("ok", false);
        result.Set("error", bench.error_);
    } else {
        result.Set("ok", true);
    }
    return result;
}

// A frame on the way to the fight, which also clears adverts. The timed loops call the driver
// directly, so this search never enters their figures.
void Bench::Step() {
    // The stand-in advert covers every page until its skip button is pressed, as a player does.
    SceneObject* card = driver_.GetWorld().Find(LocalAdvertCard::kObjectName);
    SceneObject* skip = card ? card->Find("Skip") : nullptr;
    std::string ignored;
    // A tap that works takes the place of the plain step. One that fails is no error: the frame is
    // stepped as usual and the next call tries again.
    if (skip && skip->ActiveInHierarchy() && driver_.Tap(*skip, &ignored)) return;
    driver_.Step();
}

bool Bench::ReachMenu() {
    const double until = Time::RealNow() + kReachSeconds;
    while (Time::RealNow() < until) {
        if (ShownPage(driver_.GetWorld(), kMainPage)) return ClearMenu();
        Step();
    }
    error_ = "the main page never showed";
    return false;
}

bool Bench::ClearMenu() {
    // What the main page pushes on a visit (the daily videos, an offer) comes up over a few frames; a player
    // closes each with the back button, which reaches the game in the frame after it is pressed.
    constexpr int kPushFrames = 30, kMostPushes = 8;
    // Each round lets 30 frames pass before it looks, so a pop-up that is slow to appear is not
    // missed. The menu counts as clear at the first round that finds no window shown.
    for (int push = 0; push < kMostPushes; ++push) {
        for (int frame = 0; frame < kPushFrames; ++frame) Step();
        UIManager* pages = UIManager::Instance();
        GamePage* head = pages ? pages->WindowHead() : nullptr;
        if (!head || !head->IsShown()) return true;
        driver_.Key(Key::Escape, true);
        // The key stays down for two steps so that the game sees the press, then a step passes
        // with it up so that the next round's press is a new one.
        Step();
        Step();
        driver_.Key(Key::Escape, false);
        Step();
    }
    error_ = "the main page's pop-ups would not close";
    return false;
}

// Stages whose level or scene file cannot be located are passed over. Equal sizes keep the stage
// listed first, and 0 means that none was found.
int Bench::LargestStage() {
    // The stage with the largest level record: the most buildings, points and waves to make.
    int largest = 0;
    std::uintmax_t most = 0;
    for (const auto& stage : StageDataSystem::StageDatas()) {
        auto level = Resources::Locate("SceneData/Level/" + std::to_string(stage->levelID), {".level"});
        if (!level || !Resources::Locate("Scenes/" + stage->scenesStr, {".json"})) continue;
        std::error_code failed;
        std::uintmax_t size = std::filesystem::file_size(*level, failed);
        // On failure file_size answers the largest number there is, so the error has to be tested
        // before the size is compared.
        if (!failed && size > most) {
            most = size;
            largest = stage->id;
        }
    }
    return largest;
}

// Goes from the menu into a battle and returns true only once the bot's fingers hold both
// controls. If loadFrames is given, it receives the milliseconds of each frame up to the start of
// play.
bool Bench::EnterStage(int stageId, std::vector<double>* loadFrames) {
    StageData* stage = StageDataSystem::GetData(stageId);
    UIManager* pages = UIManager::Instance();
    FightingDataManager* battle = FightingDataManager::Instance();
    if (!stage || !pages || !battle) {
        error_ = "no stage " + std::to_string(stageId) + " to enter";
        return false;
    }
    // The way a player goes: the chapter map over the main page, then what the stage panel's start does once the
    // screen is black.
    auto* main = dynamic_cast<MainPage*>(pages->GetPage(kMainPage, false));
    if (!main) {
        error_ = "no main page to leave from";
        return false;
    }
    main->MapBtnClick();
    GamePage* map = nullptr;
    const double mapUntil = Time::RealNow() + kReachSeconds;
    while (!(map = ShownPage(driver_.GetWorld(), "MapPage")) && Time::RealNow() < mapUntil) Step();
    if (!map) {
        error_ = "the chapter map never showed";
        return false;
    }
    map->Close();
    battle->StageInit(*stage);
    LoadingPage* loading = pages->ShowLoadingPage({});
    if (!loading) {
        error_ = "the loading page did not open";
        return false;
    }
    loading->UIToGame(stage->scenesStr, stage->id);
    // One limit covers both the load and the wait for the controls, so a slow load leaves less
    // time for the second loop.
    const double until = Time::RealNow() + kReachSeconds;
    // Looks the scene up at every call, since it may not exist until the load has made it.
    auto playing = [] {
        GameScene* scene = GameScene::Self();
        return scene && scene->GameState() == GamePlayingState::Playing;
    };
    while (!playing()) {
        if (Time::RealNow() > until) {
            error_ = "stage " + std::to_string(stageId) + " never started";
            return false;
        }
        std::int64_t start = NowNs();
        driver_.Step();
        if (loadFrames) loadFrames->push_back(Milliseconds(NowNs() - start));
    }
    // The opening walk holds the controls; the fingers are the game's once it reads them.
    BotFingers fingers(driver_);
    while (Time::RealNow() < until) {
        Player* hero = GameScene::Self() ? GameScene::Self()->player.TryGet() : nullptr;
        InputController* input = hero ? hero->inputController.TryGet() : nullptr;
        if (input && input->thumbTouchFingerId == BotFingers::kJoystick &&
            input->moveTouchFingerId == BotFingers::kTurn) {
            // The copy keeps the state of the fingers already down, so FightFrame carries on with
            // the same touches.
            fingers_ = std::make_unique<BotFingers>(fingers);
            return true;
        }
        fingers.Keep(input);
        if (!fingers.Landed()) fingers.Land();
        Step();
    }
    error_ = "the player never had the controls in stage " + std::to_string(stageId);
    return false;
}

// The first call makes the spawner; later calls only move its limit. Sim therefore goes from 30 to
// 120 by adding to the enemies already there.
void Bench::RaiseCrowd(GameScene& scene, int living) {
    if (crowd_) {
        crowd_->maxLimitNum = living;
        return;
    }
    // The stage's own spawners would otherwise add enemies beyond the limit set here.
    scene.StopAllEnemySpawn();
    const SceneObject& hero = scene.player->Owner();
    EndlessSpawnAsset asset;
    asset.name = "BenchCrowd";
    asset.rootTrans.position = hero.Position();
    asset.createEnemyImmediately = true;
    asset.maxSpawn = -1;
    asset.maxLimitNum = living;
    asset.interval = kCrowdInterval;
    asset.duration = 1e9f;
    // Dropping the height keeps the rows level wherever the hero looks. The side vector is this
    // one turned a quarter: ahead (0, 0, 1) gives side (1, 0, 0).
    const Vec3 ahead = math::Normalize(hero.Forward() * Vec3(1, 0, 1));
    const Vec3 side{ahead.z, 0, -ahead.x};
    for (int row = 0; row < kCrowdRows; ++row) {
        for (int column = 0; column < kCrowdColumns; ++column) {
            auto place = std::make_shared<WavePoint>();
            // Columns 0, 1 and 2 become -1, 0 and 1, and so -4, 0 and 4 metres.
            float across = kCrowdHalfWidth * (2.0f * static_cast<float>(column) / (kCrowdColumns - 1) - 1);
            place->info.position =
                hero.Position() + ahead * (kCrowdNearest + kCrowdRowStep * static_cast<float>(row)) + side * across;
            // The yaw of the direction back towards the hero, so the enemies start out facing the
            // player.
            place->info.rotation = {0, std::atan2(-ahead.x, -ahead.z) * math::kRadToDeg, 0};
            place->pointState = StateKey::MOVE;
            asset.wavePoint.push_back(std::move(place));
        }
    }
    for (const Kind& kind : kCrowdKinds) {
        auto entry = std::make_shared<WaveSpawnInfo>();
        entry->type = kind.type;
        entry->weight = kind.weight;
        asset.enemyInfo.push_back(std::move(entry));
    }
    // The cast is unchecked and relies on this asset type making an EndlessEnemySpawn. Keeping the
    // pointer is what makes the next call change the limit instead of adding a second spawner.
    crowd_ = static_cast<EndlessEnemySpawn*>(&EndlessEnemySpawn::CreateFromAsset(asset));
}

// Plays one frame of the fight and answers the milliseconds of the step alone; the aiming and the
// care of the crowd happen before the clock starts. On failure it sets error_ and answers 0.
double Bench::FightFrame(bool drawn) {
    GameScene* scene = GameScene::Self();
    Player* hero = scene ? scene->player.TryGet() : nullptr;
    if (!hero) {
        error_ = "the battle went away during the fight";
        return 0;
    }
    hero->DoInvincible(kShield);
    BaseEnemy* nearest = nullptr;
    float best = 0;
    for (const Ref<BaseEnemy>& ref : scene->GetEnemys()) {
        BaseEnemy* enemy = ref.TryGet();
        if (!enemy) continue;
        // A newcomer is known by its different maximum. It is filled up before the damage is
        // counted, or the gap between its own hit points and a million would pass for damage.
        if (enemy->maxHp != kCrowdHitPoints) enemy->maxHp = enemy->hp = kCrowdHitPoints;
        // What is missing was lost since the last frame, so it must be added before the refill.
        // Near a million a float moves in steps of 1/16, so a hit of 12.3 counts as 12.3125.
        damage_ += kCrowdHitPoints - enemy->hp;
        enemy->hp = kCrowdHitPoints;
        float distance = glm::length(enemy->Owner().Position() - hero->Owner().Position());
        if (!nearest || distance < best) {
            nearest = enemy;
            best = distance;
        }
    }
    BaseCameraScript* rig = scene->mainCamera.TryGet();
    if (nearest && rig) {
        SceneObject* bone = nearest->aimBone.TryGet();
        Vec3 aim = bone ? bone->Position() : nearest->Owner().Position() + kChest;
        Vec3 direction = math::Normalize(aim - rig->Anchor());
        // The horizontal angle is relative to the rig's own yaw: a target at 90 degrees with the
        // rig at 30 gives 60.
        rig->angelH = std::atan2(direction.x, direction.z) * math::kRadToDeg - rig->Owner().EulerAngles().y;
        // Rounding can leave the height of a unit vector just above 1, where asin answers NaN;
        // hence the clamp. A height of 0.5 gives 30 degrees.
        rig->angelV = std::asin(std::clamp(direction.y, -1.0f, 1.0f)) * math::kRadToDeg;
    }
    fingers_->Keep(hero->inputController.TryGet());
    if (!fingers_->Landed()) fingers_->Land();
    // A button that is hidden for the moment is passed on as null.
    SceneObject* fire = fireButton_ && fireButton_->ActiveInHierarchy() ? fireButton_ : nullptr;
    fingers_->Fire(nearest != nullptr, fire);
    const std::int64_t start = NowNs();
    if (drawn) {
        if (!driver_.DrawnStep(&error_)) return 0;
    } else {
        driver_.Step();
    }
    const double spent = Milliseconds(NowNs() - start);
    // Read after the time is taken, so the reading costs the frame nothing. Warm-up frames are
    // recorded too, until Measure clears the list.
    if (drawn) drawCalls_.push_back(driver_.GetWorld().Get<RenderSystem>().Stats().drawCalls);
    return spent;
}

// Brings the crowd to size, runs the warm-up and then times the frames. After an error the list
// may be short or end in a 0, so callers test error_ first.
std::vector<double> Bench::Measure(int living, bool drawn) {
    std::vector<double> frames;
    GameScene* scene = GameScene::Self();
    if (!scene || !scene->player) {
        error_ = "no battle to measure";
        return frames;
    }
    RaiseCrowd(*scene, living);
    GamePage* page = ShownPage(driver_.GetWorld(), kBattlePage);
    fireButton_ = page ? page->Owner().FindDeep(kFireButton) : nullptr;
    if (!fireButton_) {
        error_ = "the battle page shows no fire button";
        return frames;
    }
    const double until = Time::RealNow() + kReachSeconds;
    // The crowd fills in undrawn frames even for a drawn measurement. They still go through
    // FightFrame, which shields the hero and fills up each newcomer.
    while (error_.empty() && GameScene::Self() && GameScene::Self()->EnemyCount() < living) {
        if (Time::RealNow() > until) {
            error_ = "the crowd never reached " + std::to_string(living);
            return frames;
        }
        FightFrame(false);
    }
    for (int i = 0; i < options_.warmup && error_.empty(); ++i) FightFrame(drawn);
    // Reset after the warm-up, so that the damage, the counts and the draw calls belong to the
    // timed frames alone.
    damage_ = 0;
    livingSum_ = 0;
    // Starts at the size asked for, so only a shortfall shows: counts of 30, 29 and 31 give 29.
    livingLeast_ = living;
    drawCalls_.clear();
    for (int i = 0; i < options_.frames && error_.empty(); ++i) {
        frames.push_back(FightFrame(drawn));
        int count = GameScene::Self() ? GameScene::Self()->EnemyCount() : 0;
        livingSum_ += count;
        livingLeast_ = std::min(livingLeast_, count);
    }
    return frames;
}

Json Bench::Load() {
    Json result = Json::MakeObject();
    if (!ReachMenu()) return result;
    int largest = LargestStage();
    std::vector<double> frames;
    if (!EnterStage(largest, &frames)) return result;
    // The load's fixed waits pass as frames that do nothing but wait; the median frame is what such a frame
    // costs, and what is above it in each frame is the load's work.
    double idle = Median(frames);
    // Frames of 2, 2, 2, 50 and 10 ms have a median of 2, so the work is 48 + 8 = 56 ms. A frame
    // quicker than the median adds nothing rather than taking away.
    double work = 0;
    for (double frame : frames) work += std::max(0.0, frame - idle);
    result.Set("stageLoadMs", Rounded(work));
    result.Set("stageLoadStage", largest);
    result.Set("stageLoadFrames", static_cast<int64_t>(frames.size()));
    result.Set("stageLoadIdleFrameMs", Rounded(idle));
    return result;
}

Json Bench::Sim() {
    Json result = Json::MakeObject();
    if (!ReachMenu() || !EnterStage(options_.stageId)) return result;
    std::vector<double> small = Measure(kSmallCrowd, false);
    if (!error_.empty()) return result;
    const double median30 = Median(small);
    result.Set("simMs30", Rounded(median30));
    result.Set("simP99Ms30", Rounded(Quantile(small, 0.99)));
    // The least count and the damage have to be read here, since the next Measure starts them
    // afresh.
    result.Set("simLeastLiving30", livingLeast_);
    result.Set("simDamage30", Rounded(damage_));
    std::vector<double> large = Measure(kLargeCrowd, false);
    if (!error_.empty()) return result;
    result.Set("simMs120", Rounded(Median(large)));
    result.Set("simP99Ms120", Rounded(Quantile(large, 0.99)));
    result.Set("simLeastLiving120", livingLeast_);
    // Read after the large crowd, so that the peak includes it.
    result.Set("peakMb", Rounded(PeakResidentMb()));
    result.Set("stage", options_.stageId);
    result.Set("frames", options_.frames);
    result.Set("load", LoadAverage());
    return result;
}

Json Bench::Draw(std::int64_t startedNs) {
    Json result = Json::MakeObject();
    // Has to come before the menu is reached: the figure runs from the given start time, through
    // the driver's start, to the end of the first drawn frame.
    if (!driver_.DrawnStep(&error_)) return result;
    result.Set("firstFrameMs", Rounded(Milliseconds(NowNs() - startedNs)));
    if (!ReachMenu() || !EnterStage(options_.stageId)) return result;
    std::vector<double> frames = Measure(kSmallCrowd, true);
    // With no draw calls recorded, as when no frames were asked for, max_element below would
    // answer the end of the list, which must not be dereferenced.
    if (!error_.empty() || drawCalls_.empty()) return result;
    result.Set("frameMs30", Rounded(Median(frames)));
    result.Set("frameP99Ms30", Rounded(Quantile(frames, 0.99)));
    result.Set("drawCalls", Rounded(Median(drawCalls_)));
    result.Set("drawCallsMost", Rounded(*std::max_element(drawCalls_.begin(), drawCalls_.end())));
    result.Set("quality", Quality::Level());
    // A picture of the fight as it was timed, when a folder for it was given.
    if (!driver_.Options().shots.empty()) driver_.Shot("bench_fight", &error_);
    return result;
}

}  // namespace mortwake
