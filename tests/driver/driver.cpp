/*
 * Plays the game inside this process at a fixed step, without a window unless a frame has to be
 * drawn. Start must succeed before anything that steps or searches the world, because it creates
 * the world, timers and loop they use. Touches and keys are only queued; Step hands them to the
 * input, moves the timers and the clock, and runs one frame. Seed, clock and timers are set by
 * Start rather than taken from the machine, so that runs can repeat. Taps, waits and shots are all
 * built from Step.
 */
#include "driver/driver.h"

#include "app/ui_start.h"
#include "desktop/local_publisher.h"
#include "desktop/system_fonts.h"
#include "engine/scene/scenes.h"
#include "sdk/publisher/sdk_platform.h"

#include <GLES3/gl3.h>
#include <stb/stb_image_write.h>
#include <stdlib.h>

#include <charconv>
#include <cmath>

#include "desktop/game_loop.h"
#include "desktop/widgets.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/timers.h"
#include "engine/platform/window.h"
#include "engine/render/render_system.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"

namespace mortwake {

namespace fs = std::filesystem;

Driver::Driver(DriverOptions options) : options_(std::move(options)) {}

// Takes things down in reverse of their use: the loop was given the world, the preferences and the
// timers, so it goes before them. Clock, timers and drawing flag are shared by the whole process
// and are put back for whoever runs next.
Driver::~Driver() {
    loop_.reset();
    world_.reset();
    // Cleared only if still ours, so that timers another owner has since made current stay in
    // place.
    if (Timers::Current() == timers_.get()) Timers::SetCurrent(nullptr);
    Clock::UseRealTime();
    Application::SetDrawing(true);
    timers_.reset();
    preferences_.reset();
    drawing_.reset();
    // A folder the caller named is kept; only one that Start made is deleted.
    if (ownsSaveDir_) {
        std::error_code ignored;
        fs::remove_all(options_.saveDir, ignored);
    }
}

bool Driver::Start(std::string* error) {
    if (options_.saveDir.empty()) {
        std::string pattern = (fs::temp_directory_path() / "playtest-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, so afterwards the string holds the
        // real path.
        if (!mkdtemp(pattern.data())) {
            *error = "cannot make a temporary save folder";
            return false;
        }
        options_.saveDir = pattern;
        ownsSaveDir_ = true;
    }
    Files::SetSaveFolder(options_.saveDir);
    preferences_ = Preferences::Open(options_.saveDir, error);
    if (!preferences_) return false;

    Application::SetScreenSize(options_.size);
    // Drawing stays off for ordinary steps; DrawnStep and Shot switch it on for a single frame.
    Application::SetDrawing(false);
    Input::Reset();
    // Timers move with the fixed step, so a timer fires on the same frame in every run.
    timers_ = std::make_unique<Timers>(Timers::Mode::Manual);
    Timers::SetCurrent(timers_.get());
    // Random numbers, like the timers and the clock, are set before the world and the first scene
    // exist, so whatever those read while starting already has the fixed values.
    Random::Shared().Seed(options_.seed.value_or(Random::kDefaultSeed));
    Clock::Set(options_.startTicks ? DateTime::FromTicks(*options_.startTicks) : *DateTime::Parse(kStartTime));
    world_ = std::make_unique<World>();
    // Without a window the drawing and the interface would assume a screen of their own.
    world_->Get<RenderSystem>().SetScreenSize(options_.size);
    world_->Get<UiSystem>().SetScreenSize(options_.size);
    if (options_.startGame) {
        SystemFonts::Use();
        SdkPlatform::SetInEditor(options_.publisher == "editor");
        if (options_.publisher == "local") LocalPublisher::Install();
        if (!Scenes::Load(UIStart::kStartScene)) {
            *error = "the game's first scene does not load";
            return false;
        }
    }
    loop_ = std::make_unique<GameLoop>(*world_, nullptr, preferences_.get(), timers_.get());
    return true;
}

// The rate is read anew each time, so a step follows the frame rate the game currently asks for:
// at 45 it is 1/45 s, about 22.2 ms. The floor of 1 keeps a zero or negative rate from giving an
// infinite or backward step.
float Driver::StepSeconds() const {
    return 1.0f / static_cast<float>(std::max(1, Time::TargetFrameRate()));
}

// The input's frame is opened first, then the queued events go in, so the game's frame sees them
// as new. Timers and clock move before the frame and by the same step; the timers count
// milliseconds, the clock seconds.
void Driver::Step() {
    Input::BeginFrame();
    // Everything queued since the last step lands in this one frame, in the order it was queued.
    for (auto& inject : queued_) inject();
    queued_.clear();
    timers_->Advance(StepSeconds() * 1000.0);
    Clock::Advance(StepSeconds());
    loop_->Frame(StepSeconds());
    ++frames_;
}

void Driver::Wait(double seconds) {
    // Written as a negation so that NaN also returns at once, as zero and negative times do.
    if (!(seconds > 0)) return;
    // The small allowance keeps "wait 1" at exactly 45 frames despite rounding.
    auto frames = static_cast<std::int64_t>(std::ceil(seconds / StepSeconds() - 1e-6));
    // Part frames round up: at 45 frames a second, 0.1 s is 4.5 steps and plays 5. The count is
    // fixed before the first step, even if the game changes its frame rate on the way.
    for (std::int64_t i = 0; i < frames; ++i) Step();
}

// Moves the date and time only: no frame runs and the timers stay where they are. The sum of these
// jumps is kept apart from the time that steps add.
void Driver::AdvanceClock(double seconds) {
    Clock::Advance(seconds);
    clockMoved_ += seconds;
}

void Driver::Touch(int id, Input::TouchAction action, Vec2 position) {
    queued_.push_back([=] { Input::InjectTouch(id, action, position); });
}

void Driver::Key(mortwake::Key key, bool down) {
    queued_.push_back([=] { Input::InjectKey(key, down); });
}

// Finds an object by path, with "Name#N" choosing among siblings of one name. For
// "Page/List/Item#2/Label" the prefix is "Page/List", and the steps "Item#2" and "Label" are then
// walked child by child. A numbered step cannot be the first of the path, since an empty prefix
// finds nothing.
SceneObject* Driver::FindShown(const std::string& path, std::string* error) {
    size_t mark = path.find('#');
    if (mark == std::string::npos) return Widgets::FindShown(*world_, path, error);
    // The objects up to the one with a number are found as usual; below it, each step picks the Nth shown child
    // of the name, counted from 1 in sibling order, as the dump lists them.
    size_t start = path.rfind('/', mark);
    std::string prefix = start == std::string::npos ? std::string() : path.substr(0, start);
    SceneObject* object = prefix.empty() ? nullptr : world_->Find(prefix);
    if (!object) {
        *error = fmt::format("no object at \"{}\"", prefix);
        return nullptr;
    }
    std::string_view rest = std::string_view(path).substr(start + 1);
    while (!rest.empty()) {
        size_t slash = rest.find('/');
        std::string_view step = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        size_t hash = step.find('#');
        std::string_view name = step.substr(0, hash);
        // Below the prefix, a step without a number takes the first shown child of that name.
        int wanted = 1;
        if (hash != std::string_view::npos) {
            auto [end, failed] = std::from_chars(step.data() + hash + 1, step.data() + step.size(), wanted);
            // The digits must fill the rest of the step, so "Item#", "Item#2x" and "Item#0" are
            // all refused.
            if (failed != std::errc() || end != step.data() + step.size() || wanted < 1) {
                *error = fmt::format("\"{}\" wants a number from 1 after #", step);
                return nullptr;
            }
        }
        SceneObject* found = nullptr;
        for (int i = 0, seen = 0; i < object->ChildCount() && !found; ++i) {
            SceneObject* child = object->Child(i);
            // The count rises only for children that pass the first two tests, so their order
            // matters. With a hidden Item followed by two shown ones, "Item#2" is the third child.
            if (child->Name() == name && child->ActiveSelf() && ++seen == wanted) found = child;
        }
        if (!found) {
            *error = fmt::format("no object at \"{}\"", path);
            return nullptr;
        }
        object = found;
    }
    // The walk tested each child's own flag only; an ancestor within the prefix may still be
    // hidden.
    if (!object->ActiveInHierarchy()) {
        *error = fmt::format("\"{}\" is there but not shown", path);
        return nullptr;
    }
    return object;
}

bool Driver::Tap(const std::string& path, std::string* error) {
    SceneObject* widget = FindShown(path, error);
    return widget && Tap(*widget, error);
}

// Presses and releases in two separate frames, so the game sees the finger down before it lifts.
// The point is worked out once and the widget is not touched after the first step, which may
// destroy it.
bool Driver::Tap(SceneObject& widget, std::string* error) {
    auto point = Widgets::TapPointOf(*world_, widget, error);
    if (!point) return false;
    Touch(kTapFinger, Input::TouchAction::Down, *point);
    Step();
    Touch(kTapFinger, Input::TouchAction::Up, *point);
    Step();
    return true;
}

bool Driver::DoubleTap(const std::string& path, std::string* error) {
    SceneObject* widget = FindShown(path, error);
    auto point = widget ? Widgets::TapPointOf(*world_, *widget, error) : std::nullopt;
    if (!point) return false;
    // Both presses use the point found at the start and take four frames together, even if the
    // first one moves or closes the widget.
    for (int press = 0; press < 2; ++press) {
        Touch(kTapFinger, Input::TouchAction::Down, *point);
        Step();
        Touch(kTapFinger, Input::TouchAction::Up, *point);
        Step();
    }
    return true;
}

bool Driver::Expect(const std::string& path, std::string* error) {
    return FindShown(path, error) != nullptr;
}

std::optional<std::string> Driver::Text(const std::string& path, std::string* error) {
    SceneObject* object = FindShown(path, error);
    if (!object) return std::nullopt;
    // Only a label on the object itself counts, not one on a child. A label with empty text gives
    // an empty string, which differs from the nullopt of a failure.
    const auto* label = object->GetComponent<Label>();
    if (!label) {
        *error = fmt::format("\"{}\" shows no text", path);
        return std::nullopt;
    }
    return label->text;
}

std::string Driver::Dump() {
    return Widgets::Dump(*world_);
}

bool Driver::OpenDrawing(std::string* error) {
    // The offscreen window is opened on first need and then kept. After a failure it stays null,
    // so the next call tries again.
    if (drawing_) return true;
    drawing_ = Window::Open({.title = "playtest", .size = options_.size, .offscreen = true}, error);
    return drawing_ != nullptr;
}

bool Driver::DrawnStep(std::string* error) {
    if (!OpenDrawing(error)) return false;
    Application::SetDrawing(true);
    Step();
    Application::SetDrawing(false);
    drawing_->SwapBuffers();
    // The software rasteriser works behind the calls; a shown frame has to wait for it.
    glFinish();
    return true;
}

bool Driver::Shot(const std::string& name, std::string* error) {
    // Without a folder for shots the frame is still played, so a script runs the same number of
    // frames either way.
    if (options_.shots.empty()) {
        Step();
        return true;
    }
    auto file = Files::SafeJoin(options_.shots, name + ".png");
    // An empty name is tested by itself, because with the ending added it would become the file
    // ".png".
    if (name.empty() || !file) {
        *error = "a shot needs a plain name, not \"" + name + "\"";
        return false;
    }
    if (!OpenDrawing(error)) return false;
    // A frame that nothing draws on comes out black rather than as whatever the memory held.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    Application::SetDrawing(true);
    Step();
    Application::SetDrawing(false);

    Vec2i size = drawing_->Size();
    // Four bytes a pixel, widened before multiplying; 640 by 480 takes 1,228,800 bytes. Rows of
    // whole four-byte pixels also need no padding under OpenGL's default pack alignment.
    std::vector<unsigned char> pixels(static_cast<size_t>(size.x) * size.y * 4);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    std::error_code made;
    fs::create_directories(file->parent_path(), made);
    // The frame's rows run from the bottom up.
    stbi_flip_vertically_on_write(1);
    // By now the frame has been played, so a failed write still moves the game on by one step.
    if (made || !stbi_write_png(file->c_str(), size.x, size.y, 4, pixels.data(), size.x * 4)) {
        *error = "cannot write " + file->string();
        return false;
    }
    return true;
}

}  // namespace mortwake
