/*
 * Plays the touch controls from keyboard and mouse by injecting fingers: one turns, one holds the
 * joystick, one fires, one drags the zoom slider, and each key button has its own. Frame first
 * settles whether the mouse is captured, then lifts fingers the game did not take, turns, moves,
 * fires, zooms and presses buttons. That order matters: the game reads the first two fingers, so
 * the turning finger has to land before the others. Fingers that must lift and land again do so
 * over several frames, tracked by rests, fireWaits_ and thumbWaits_.
 */
#include "desktop/desktop_hands.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/game_page.h"
#include "battle/game_scene.h"
#include "battle/input_controller.h"
#include "battle/player.h"
#include "desktop/widgets.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/window.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/placement.h"
#include "engine/ui/slider.h"

namespace mortwake {

namespace {

/// Reads the fields of a configuration, noting what is not as expected.
class ConfigReader {
public:
    // Keeps a reference to the list, so the list must outlive the reader.
    explicit ConfigReader(std::vector<std::string>& errors) : errors_(errors) {}

    // A null value keeps the default in key; a wrong one is noted and keeps it too.
    void KeyAt(const Json& value, std::string_view where, Key& key) {
        if (value.IsNull()) return;
        Key parsed = value.IsString() ? Input::ParseKey(value.AsString()) : Key::None;
        if (parsed == Key::None) {
            errors_.push_back(fmt::format("{}: not a key name: {}", where, value.Dump()));
            return;
        }
        key = parsed;
    }
    // A list that is given replaces the default list as a whole, so an empty one leaves no keys.
    // Bad names are noted and dropped, and the rest are kept.
    void Keys(const Json& value, std::string_view where, std::vector<Key>& keys) {
        if (value.IsNull()) return;
        keys.clear();
        for (const Json& element : value.Elements()) {
            Key key = Key::None;
            KeyAt(element, where, key);
            if (key != Key::None) keys.push_back(key);
        }
    }
    void Number(const Json& value, std::string_view where, float& number) {
        if (value.IsNull()) return;
        if (!value.IsNumber()) {
            errors_.push_back(fmt::format("{}: not a number: {}", where, value.Dump()));
            return;
        }
        number = static_cast<float>(value.AsFloat());
    }
    void Text(const Json& value, std::string_view where, std::string& text) {
        if (value.IsNull()) return;
        if (!value.IsString()) {
            errors_.push_back(fmt::format("{}: not a text: {}", where, value.Dump()));
            return;
        }
        text = value.AsString();
    }
    // Replaces the defaults like Keys; entries that are empty or not text are left out.
    void Texts(const Json& value, std::string_view where, std::vector<std::string>& texts) {
        if (value.IsNull()) return;
        texts.clear();
        for (const Json& element : value.Elements()) {
            std::string text;
            Text(element, where, text);
            if (!text.empty()) texts.push_back(text);
        }
    }

private:
    std::vector<std::string>& errors_;
};

/// The shown children of `object`, in order.
std::vector<SceneObject*> ShownChildren(const SceneObject& object) {
    // ActiveInHierarchy also counts the parents, so a hidden row has no shown children at all.
    std::vector<SceneObject*> shown;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i)->ActiveInHierarchy()) shown.push_back(object.Child(i));
    }
    return shown;
}

// The angle between a drag and one axis, from 0 to 90 degrees whatever the signs: 20 along and 1
// across gives about 2.9. Both being 0 would give NaN, so NextTurnStep checks for zeros first.
float DegreesFrom(float along, float across) {
    return std::atan(std::abs(across) / std::abs(along)) * math::kRadToDeg;
}

}  // namespace

// Starts from the defaults and goes on after each fault, so one bad field costs only itself and
// all faults are reported together.
DesktopHands::Config DesktopHands::Parse(const Json& json, std::vector<std::string>& errors) {
    Config config;
    ConfigReader read(errors);
    const Json& move = json["move"];
    read.KeyAt(move["forward"], "move.forward", config.forward);
    read.KeyAt(move["back"], "move.back", config.back);
    read.KeyAt(move["left"], "move.left", config.left);
    read.KeyAt(move["right"], "move.right", config.right);
    read.Keys(move["run"], "move.run", config.run);
    read.Keys(json["freePointer"], "freePointer", config.freePointer);
    read.Text(json["battlePage"], "battlePage", config.battlePage);
    read.Texts(json["pagesWithoutPointer"], "pagesWithoutPointer", config.pagesWithoutPointer);
    // Shares of the screen's width and height: 0.2 and 0.25 on 1920 x 1080 put the thumb at (384,
    // 270).
    read.Number(json["joystick"][size_t{0}], "joystick", config.joystick.x);
    read.Number(json["joystick"][size_t{1}], "joystick", config.joystick.y);
    read.Number(json["walkReach"], "walkReach", config.walkReach);
    read.Number(json["runReach"], "runReach", config.runReach);
    read.Number(json["mouseScale"], "mouseScale", config.mouseScale);
    read.Number(json["lockDegreesH"], "lockDegreesH", config.lockDegreesH);
    read.Number(json["lockDegreesV"], "lockDegreesV", config.lockDegreesV);
    read.Text(json["fire"], "fire", config.fire);
    read.Text(json["zoom"]["slider"], "zoom.slider", config.zoomSlider);
    read.Number(json["zoom"]["pixelsPerStep"], "zoom.pixelsPerStep", config.zoomPixelsPerStep);
    read.Number(json["zoom"]["releaseSeconds"], "zoom.releaseSeconds", config.zoomReleaseSeconds);
    for (const Json& entry : json["buttons"].Elements()) {
        KeyButton button;
        read.KeyAt(entry["key"], "buttons.key", button.key);
        read.Text(entry["press"], "buttons.press", button.widget);
        // An entry with a wrong key name is noted twice, once by KeyAt and once here.
        if (button.key != Key::None && !button.widget.empty()) {
            config.buttons.push_back(button);
        } else {
            errors.push_back(fmt::format("buttons: needs a key and a widget to press: {}", entry.Dump()));
        }
    }
    return config;
}

// A file that is absent or cannot be parsed gives the default configuration; faults in single
// fields are logged and the other fields still count.
DesktopHands::Config DesktopHands::Load() {
    auto path = Resources::Locate(kConfigResource, {".keys"});
    if (!path) {
        log::Warning("no {}.keys: the keys press no buttons", kConfigResource);
        return {};
    }
    std::string error;
    auto text = Files::Read(*path, &error);
    auto json = text ? Json::Parse(*text, &error) : std::nullopt;
    if (!json) {
        log::Error("{}: {}", path->string(), error);
        return {};
    }
    std::vector<std::string> errors;
    Config config = Parse(*json, errors);
    for (const std::string& fault : errors) log::Error("{}: {}", path->string(), fault);
    return config;
}

// Button i gets the id kFirstFinger + 4 + i, clear of the four ids before it. buttons_ and
// config_.buttons run in step, and Buttons relies on sharing one index between them.
DesktopHands::DesktopHands(Config config, Window* window) : config_(std::move(config)), window_(window) {
    for (size_t i = 0; i < config_.buttons.size(); ++i) buttons_.push_back({kFirstFinger + 4 + static_cast<int>(i)});
}

void DesktopHands::Frame(World& world, float realSeconds) {
    SceneObject* page = nullptr;
    // When this is true PointerNeeded has run, so page is either the battle page or null because
    // there is none.
    bool wanted = WantsCapture(world, page);
    // Acts on changes only; otherwise the turning finger's carry would be cleared in every
    // captured frame.
    if (wanted != captured_) SetCaptured(wanted);
    if (!captured_) return;
    KeepFingersTaken();
    Turn();
    Move(world);
    // Without the battle page (a plot may hide it) there is nothing to press.
    if (!page) return;
    Fire(*page, world);
    Zoom(*page, world, realSeconds);
    Buttons(*page, world);
}

// The battle page and the listed pages may stay open while the mouse is captured; a page of any
// other name needs the pointer. battlePage may already be set when this returns true, so it has
// meaning only with false.
bool DesktopHands::PointerNeeded(World& world, SceneObject*& battlePage) const {
    battlePage = nullptr;
    for (GamePage* page : world.FindComponents<GamePage>()) {
        const std::string& name = page->Owner().Name();
        if (name == config_.battlePage) {
            battlePage = &page->Owner();
        } else if (std::find(config_.pagesWithoutPointer.begin(), config_.pagesWithoutPointer.end(), name) ==
                   config_.pagesWithoutPointer.end()) {
            return true;  // a page or pop-up over the battle
        }
    }
    return false;
}

// Holding a freePointer key gives the mouse back for as long as it is held. The search through the
// pages comes last, after the cheaper tests, and page is left untouched when one of those fails.
bool DesktopHands::WantsCapture(World& world, SceneObject*& page) const {
    if (AnyHeld(config_.freePointer)) return false;
    GameScene* scene = GameScene::Self();
    if (!scene || scene->PlayingState() != GamePlayingState::Playing) return false;
    GameMode mode = scene->GetGameMode();
    if (mode != GameMode::PlayerMode && mode != GameMode::SnipeMode && mode != GameMode::CannonMode) return false;
    return !PointerNeeded(world, page);
}

void DesktopHands::SetCaptured(bool captured) {
    // Lifts the fingers before the mouse drives touch again, so that none stays down beside the
    // mouse's own.
    if (!captured) Release();
    captured_ = captured;
    if (window_) window_->SetMouseCaptured(captured);
    // While captured, the mouse must not make touches of its own next to the injected fingers.
    Input::SetMouseDrivesTouch(!captured);
    if (captured) {
        // The turning finger stays down, off the screen to the right, where it crosses no widget; it comes first,
        // so the game always reads it.
        Press(turn_, OffScreenRight());
        // Movement left over from the last capture would otherwise jerk the view.
        turnCarry_ = Vec2(0);
    }
}

// Lifts every finger and forgets what was waiting. It also frees the mouse when still captured, so
// it can be called without SetCaptured.
void DesktopHands::Release() {
    for (Finger* finger : {&turn_, &joystick_, &fire_, &zoom_}) Lift(*finger);
    for (Finger& finger : buttons_) Lift(finger);
    fireWaits_ = thumbWaits_ = false;
    zoomIdle_ = 0;
    if (captured_) {
        captured_ = false;
        if (window_) window_->SetMouseCaptured(false);
        Input::SetMouseDrivesTouch(true);
    }
}

// On 1920 x 1080 this is (5760, -2160).
Vec2 DesktopHands::OffScreenRight() {
    Vec2 screen = Application::ScreenSize();
    return {screen.x * 3, -screen.y * 2};
}

bool DesktopHands::AnyHeld(const std::vector<Key>& keys) const {
    return std::any_of(keys.begin(), keys.end(), [](Key key) { return Input::KeyHeld(key); });
}

// Does nothing for a finger already down, so one landing sends one Down. The frame count starts
// again, which gives KeepFingersTaken its measure of how long the finger has been there.
void DesktopHands::Press(Finger& finger, Vec2 at) {
    if (finger.down) return;
    finger.down = true;
    finger.frames = 0;
    finger.at = at;
    Input::InjectTouch(finger.id, Input::TouchAction::Down, at);
}

// A move to the same point sends nothing.
void DesktopHands::Drag(Finger& finger, Vec2 to) {
    if (!finger.down || finger.at == to) return;
    finger.at = to;
    Input::InjectTouch(finger.id, Input::TouchAction::Move, to);
}

// Ends the touch where it last was. Callers may lift without asking first, as a finger that is up
// is left alone.
void DesktopHands::Lift(Finger& finger) {
    if (!finger.down) return;
    finger.down = false;
    Input::InjectTouch(finger.id, Input::TouchAction::Up, finger.at);
}

// Splits the carried movement into what is sent now and what stays, losing nothing. Say
// lockDegreesH is 10 and kTurnFlushPixels 3, and the mouse moves (20, 1) a frame: the first two
// frames send (20, 0) and keep 1, then 2. In the third the carry is (20, 3), so (0, 3) goes alone
// and the 20 waits for the next frame.
Vec2 DesktopHands::NextTurnStep() {
    Vec2 c = turnCarry_;
    bool flat = c.x != 0 && c.y != 0 && DegreesFrom(c.x, c.y) < config_.lockDegreesH;
    bool steep = c.x != 0 && c.y != 0 && DegreesFrom(c.y, c.x) < config_.lockDegreesV;
    Vec2 step = c;
    // A drag close to one axis would lose the other: send the main axis now and keep the lesser one until it is
    // worth a step of its own, which then goes alone.
    if (flat) step = std::abs(c.y) >= kTurnFlushPixels ? Vec2(0, c.y) : Vec2(c.x, 0);
    if (steep) step = std::abs(c.x) >= kTurnFlushPixels ? Vec2(c.x, 0) : Vec2(0, c.y);
    turnCarry_ = c - step;
    return step;
}

void DesktopHands::KeepFingersTaken() {
    // A finger counts 1 in the frame after it lands and is judged from 2 on, so the game has had
    // time to take it.
    for (Finger* finger : {&turn_, &joystick_}) finger->frames += finger->down ? 1 : 0;
    GameScene* scene = GameScene::Self();
    Player* player = scene ? scene->player.TryGet() : nullptr;
    InputController* input = player ? player->inputController.TryGet() : nullptr;
    // With no controller, or while the controls are off, nothing can be told about the fingers, so
    // they stay as they are.
    if (!input || input->CtrlMode() == ControlMode::NONE) return;
    // A finger that landed while the game read no touches (a plot held the controls) is not the game's, and a
    // finger never becomes the game's by moving: it lifts, and lands again next frame.
    if (turn_.down && turn_.frames > 1 && input->moveTouchFingerId != turn_.id) {
        Lift(turn_);
        // Makes Turn skip this frame, so the Up and the next Down do not fall into the same one.
        // Fire then lands in the next frame too, since Turn runs before it.
        turn_.rests = true;
        if (fire_.down) {
            Lift(fire_);  // it must come after the turning finger again
            fireWaits_ = true;
        }
    }
    // Checked in TWO_SIDE mode only, the mode in which the thumb's id is compared.
    if (joystick_.down && joystick_.frames > 1 && input->CtrlMode() == ControlMode::TWO_SIDE &&
        input->thumbTouchFingerId != joystick_.id) {
        Lift(joystick_);
        joystick_.rests = true;
    }
}

void DesktopHands::Turn() {
    // Movement is added up even while the finger is up, so a turn made during a relanding is sent
    // afterwards.
    turnCarry_ += Vec2(Input::Axis("Mouse X"), Input::Axis("Mouse Y")) * config_.mouseScale;
    if (!turn_.down) {
        if (!std::exchange(turn_.rests, false)) Press(turn_, OffScreenRight());
        return;
    }
    Vec2 step = NextTurnStep();
    if (step != Vec2(0)) Drag(turn_, turn_.at + step);
}

void DesktopHands::Move(World& world) {
    auto held = [](Key key) { return Input::KeyHeld(key) ? 1.0f : 0.0f; };
    // Opposite keys cancel out: left and right together give 0.
    Vec2 wish{held(config_.right) - held(config_.left), held(config_.forward) - held(config_.back)};
    // Through a scope or at a cannon the whole screen turns: a thumb there would only fight the mouse.
    GameScene* scene = GameScene::Self();
    if (!scene || scene->GetGameMode() != GameMode::PlayerMode) wish = Vec2(0);
    if (wish == Vec2(0)) {
        Lift(joystick_);
        // With no thumb to come, fire need not wait for it any longer.
        thumbWaits_ = joystick_.rests = false;
        return;
    }
    if (std::exchange(joystick_.rests, false)) return;  // lifted this frame; it lands in the next
    if (!joystick_.down) {
        Vec2 screen = Application::ScreenSize();
        joystickCentre_ = screen * config_.joystick;
        // Where a widget lies the thumb would press it instead: it lands off the screen to the left then.
        if (const EventSystem* events = world.TryGet<EventSystem>(); events && events->IsOverPage(joystickCentre_)) {
            joystickCentre_ = {-screen.x, screen.y * config_.joystick.y};
        }
        if (fire_.down) {
            // The game reads the first two fingers: the fire button's lifts, and the thumb lands once it is gone.
            Lift(fire_);
            fireWaits_ = thumbWaits_ = true;
            return;
        }
        // Cleared before Fire runs in this frame, so a fire press that made way for the thumb
        // lands again right behind it.
        thumbWaits_ = false;
        Press(joystick_, joystickCentre_);
        return;  // the ring is centred where the thumb lands; it is pushed from the next frame on
    }
    float radius = InputController::RadiusFor(Application::ScreenSize().x);
    // Running needs a net forward wish; with forward and back both held, the run key has no
    // effect.
    bool running = AnyHeld(config_.run) && wish.y > 0;
    // Running pushes straight ahead and drops any sideways wish. Walking is normalized so that a
    // diagonal reaches no further: (1, 1) becomes about (0.71, 0.71). The wish is not zero here,
    // which normalize needs.
    Vec2 push = running ? Vec2(0, config_.runReach) : glm::normalize(wish) * config_.walkReach;
    Drag(joystick_, joystickCentre_ + push * radius);
}

// Returns nullptr for an empty name or a widget that is not there, and the callers then press
// nothing.
SceneObject* DesktopHands::Find(SceneObject& page, const std::string& widget) {
    if (widget.empty()) return nullptr;
    // "Row#2" is the third shown child of Row, for widgets the page makes as it goes.
    size_t hash = widget.rfind('#');
    if (hash != std::string::npos) {
        SceneObject* row = Find(page, widget.substr(0, hash));
        if (!row) return nullptr;
        std::vector<SceneObject*> shown = ShownChildren(*row);
        // The count starts at 0 and skips hidden children, so the same number can mean another
        // widget once a child is shown or hidden. Text that is not a number reads as 0.
        size_t index = std::strtoul(widget.c_str() + hash + 1, nullptr, 10);
        return index < shown.size() ? shown[index] : nullptr;
    }
    // A name with a slash is taken as a path, a bare one goes to FindDeep.
    return widget.find('/') != std::string::npos ? page.Find(widget) : page.FindDeep(widget);
}

// Empty when the widget is absent or hidden, or has no point to tap. It is worked out at each
// press, so a widget that has moved is still hit.
std::optional<Vec2> DesktopHands::PointOf(SceneObject& page, World& world, const std::string& widget) {
    SceneObject* object = Find(page, widget);
    if (!object || !object->ActiveInHierarchy()) return std::nullopt;
    std::string ignored;
    return Widgets::TapPointOf(world, *object, &ignored);
}

void DesktopHands::Fire(SceneObject& page, World& world) {
    if (!Input::MouseButtonHeld(MouseButton::Left)) {
        Lift(fire_);
        fireWaits_ = false;
        return;
    }
    // Holds back until the turning finger is down and the thumb has landed, so fire comes after
    // both.
    if (fire_.down || thumbWaits_ || !turn_.down) return;
    // Lands on the click itself or after making way for another finger; a button merely held from
    // before does not start firing.
    if (fireWaits_ || Input::MouseButtonDown(MouseButton::Left)) {
        fireWaits_ = false;
        if (auto at = PointOf(page, world, config_.fire)) Press(fire_, *at);
    }
}

void DesktopHands::Zoom(SceneObject& page, World& world, float realSeconds) {
    float steps = Input::Axis("Mouse ScrollWheel");
    if (steps == 0) {
        // The finger stays on the slider between wheel steps and lifts only after
        // zoomReleaseSeconds without one, so a run of steps is one drag.
        zoomIdle_ += realSeconds;
        if (zoomIdle_ >= config_.zoomReleaseSeconds) Lift(zoom_);
        return;
    }
    zoomIdle_ = 0;
    if (zoom_.down) {
        // With zoomPixelsPerStep 30, two steps forward move the finger 60 pixels to the right and
        // two back move it as far left.
        Drag(zoom_, zoom_.at + Vec2(steps * config_.zoomPixelsPerStep, 0));
        return;
    }
    // The press lands on the handle, where the value already is; the drag then moves it along the track.
    SceneObject* object = Find(page, config_.zoomSlider);
    Slider* slider = object && object->ActiveInHierarchy() ? object->GetComponentInChildren<Slider>() : nullptr;
    Placement* handle = slider ? slider->handle.TryGet() : nullptr;
    if (!handle || !handle->Owner().ActiveInHierarchy()) return;
    std::string ignored;
    if (auto at = Widgets::TapPointOf(world, handle->Owner(), &ignored)) Press(zoom_, *at);
}

// Each finger stays down as long as its key, so holding the key holds the widget.
void DesktopHands::Buttons(SceneObject& page, World& world) {
    for (size_t i = 0; i < buttons_.size(); ++i) {
        const KeyButton& button = config_.buttons.at(i);
        Finger& finger = buttons_.at(i);
        if (!Input::KeyHeld(button.key)) {
            Lift(finger);
        } else if (Input::KeyDown(button.key)) {
            if (auto at = PointOf(page, world, button.widget)) Press(finger, *at);
        }
    }
}

}  // namespace mortwake
