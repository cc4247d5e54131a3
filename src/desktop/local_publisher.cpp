/*
 * Answers the game's calls to its publisher from inside the program, with results taken from a
 * JSON configuration or fixed in code. The constructor fills one table of named methods for each
 * native class, and FindClass and Activity hand these tables out. Answers that a real service
 * would give later are posted as bridge messages to a named object. ShowAd puts a LocalAdvertCard
 * on the screen, and the card posts the outcome when it finishes. The name of the object that
 * receives advert events is shared by all the advert methods and has to be set before units are
 * loaded or shown.
 */
#include "desktop/local_publisher.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <map>

#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/input.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/placement.h"
#include "engine/ui/ui_image.h"
#include "sdk/publisher/sdk_platform.h"

namespace mortwake {

DESCRIBE(LocalAdvertCard, Component, FIELDS(), METHODS(Close));

namespace {

using Arguments = std::span<const BridgeValue>;
using Method = std::function<BridgeValue(Arguments)>;

/// A native class made of named methods; any other name raises, as a real one would.
class LocalClass : public BridgeObject {
public:
    explicit LocalClass(std::string name) : name_(std::move(name)) {}
    // Adding a name a second time replaces the earlier body.
    void Add(std::string method, Method body) { methods_[std::move(method)] = std::move(body); }
    BridgeValue Call(std::string_view method, Arguments arguments) override {
        auto found = methods_.find(std::string(method));
        if (found == methods_.end()) throw BridgeError(name_ + " has no method " + std::string(method));
        return found->second(arguments);
    }

private:
    std::string name_;
    std::map<std::string, Method> methods_;
};

// The index is checked first, so a call with too few arguments raises a BridgeError instead of
// reading past the span.
std::string Text(Arguments arguments, size_t index) {
    if (index >= arguments.size()) throw BridgeError("missing argument " + std::to_string(index));
    return Bridge::AsString(arguments[index]);
}

int32_t Int(Arguments arguments, size_t index) {
    if (index >= arguments.size()) throw BridgeError("missing argument " + std::to_string(index));
    return Bridge::AsInt(arguments[index]);
}

std::string ArgumentsText(Arguments arguments) {
    std::string out;
    for (const BridgeValue& value : arguments) {
        if (!out.empty()) out += ", ";
        std::visit(
            [&](const auto& held) {
                using T = std::decay_t<decltype(held)>;
                if constexpr (std::is_same_v<T, std::string>) {
                    out += held;
                } else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T>) {
                    out += std::to_string(held);
                } else {
                    out += "?";
                }
            },
            value);
    }
    return out;
}

struct AdvertState {
    std::string eventObject;
};

// One state for the whole process: setEventObjName writes it, LoadAd and ShowAd read it.
AdvertState& Adverts() {
    static AdvertState state;
    return state;
}

void PostEvent(const std::string& object, const std::string& method, const std::string& text) {
    // With no receiver named there is nobody to tell, so the message is dropped.
    if (!object.empty()) Bridge::Post({object, method, text});
}

// The unit's report: code 0, no message and the unit's own "revert", unchanged.
std::string ReportOf(const Json& unit) {
    Json report = Json::MakeObject();
    report.Set("code", 0);
    report.Set("msg", "");
    report.Set("revert", unit["revert"]);
    return report.Dump();
}

}  // namespace

// A configuration passed in wins over the resource file. A missing or unreadable file is logged
// and does not stop the start; the methods then give their fallback answers.
LocalPublisher::LocalPublisher(std::optional<Json> config) {
    if (config) {
        config_ = std::move(*config);
    } else if (auto path = Resources::Locate(kConfigResource, {".publisher"})) {
        std::string error;
        auto text = Files::Read(*path, &error);
        auto json = text ? Json::Parse(*text, &error) : std::nullopt;
        if (json && json->IsObject()) {
            config_ = std::move(*json);
        } else {
            log::Error("{}: {}", path->string(), error);
        }
    } else {
        log::Warning("local publisher: no {} file", kConfigResource);
    }
    // Also covers a passed configuration that is not an object, so the lookups by key below have
    // an object to work on.
    if (!config_.IsObject()) config_ = Json::MakeObject();

    auto account = std::make_shared<LocalClass>("account");
    // The method bodies hold a bare `this`, directly or through `write`, so the tables may be
    // called only while this publisher lives.
    auto write = [this](const std::string& line) { WriteLog(line); };
    account->Add("initAPI", [write](Arguments) { return write("account initAPI"), BridgeValue(); });
    account->Add("getUid", [this](Arguments) {
        return BridgeValue(config_["uid"].IsString() ? config_["uid"].AsString() : "local");
    });
    account->Add("getNickName", [](Arguments) { return BridgeValue(std::string("player")); });
    account->Add("getChannelId", [](Arguments) { return BridgeValue(std::string("local")); });
    account->Add("getNeverReadMailNum", [](Arguments) { return BridgeValue(int32_t{0}); });
    // Argument 0 is the parameter's name and argument 1 the caller's default. Only a string counts
    // as configured: with "params" holding {"a": "3", "b": 3}, "a" gives "3" but "b" gives the
    // default. The default is read only when it is needed.
    account->Add("getRemoteStringParam", [this](Arguments arguments) {
        const Json& value = config_["params"][Text(arguments, 0)];
        return BridgeValue(value.IsString() ? value.AsString() : Text(arguments, 1));
    });
    // The list goes to the object named by argument 0, as empty text when no mail is configured.
    account->Add("getAllMailListT", [this](Arguments arguments) {
        PostEvent(Text(arguments, 0), "OnResult", config_["mail"].IsNull() ? "" : config_["mail"].Dump());
        return BridgeValue();
    });
    // Argument 0 is the code and argument 1 the object to answer. A code that is not configured is
    // answered with status "0". Nothing records a code as used, so the same code gets the same
    // answer each time.
    account->Add("getCDKeyWithCallback", [this](Arguments arguments) {
        const Json& answer = config_["giftCodes"][Text(arguments, 0)];
        PostEvent(Text(arguments, 1), "OnResult", answer.IsNull() ? R"({"status":"0"})" : answer.Dump());
        return BridgeValue();
    });
    account->Add("shareFBWithCallback", [](Arguments arguments) {
        PostEvent(Text(arguments, 0), "OnResult", "1");
        return BridgeValue();
    });
    // Logs the request and reports success, but leaves the configured mail as it is, so
    // getAllMailListT still returns the deleted entries.
    account->Add("delMails", [write](Arguments arguments) {
        write("account delMails(" + Text(arguments, 0) + ")");
        PostEvent(Text(arguments, 1), Text(arguments, 2), R"({"status":1})");
        return BridgeValue();
    });
    account->Add("exitGame", [](Arguments) { return Application::Quit(), BridgeValue(); });
    // The lambdas keep the bare pointer; that works because it points to a string literal, which
    // lives as long as the program.
    for (const char* harmless : {"jumpToGP", "openPrivacyPage", "openUserServerPage", "showMailDialog"}) {
        account->Add(harmless,
                     [write, harmless](Arguments) { return write(std::string("account ") + harmless), BridgeValue(); });
    }
    account_ = account;

    auto logClass = std::make_shared<LocalClass>("log");
    for (const char* method : {"initLogT",           "sendLog",
                               "setDeathScore",      "setDeathDistance",
                               "setDeathRoadName",   "setDeathRevieveCount",
                               "setDeathItemCosts",  "setDeathDiamondNum",
                               "setDeathResult",     "setDeathItems",
                               "setDeathGameStar",   "setDeathCoinCollection",
                               "setDeathGameTime",   "setDeathPath",
                               "setDeathHeroId",     "setConsumeItemId",
                               "setConsumeDistance", "setConsumeMaxLevel",
                               "setConsumeCardNum",  "setConsumeDiamondNum",
                               "setConsumePath",     "setConsumeHeroId",
                               "setPageType",        "setPageFrom",
                               "setPageTo",          "setPageRemark"}) {
        // A call such as setDeathScore with 120 writes the line "log setDeathScore(120)".
        logClass->Add(method, [write, method](Arguments arguments) {
            return write(std::string("log ") + method + "(" + ArgumentsText(arguments) + ")"), BridgeValue();
        });
    }
    log_ = logClass;
    // These two classes exist so that FindClass finds them, but they have no methods, so every
    // call on them raises a BridgeError.
    analytics_ = std::make_shared<LocalClass>("analytics");
    promotion_ = std::make_shared<LocalClass>("promotion");

    auto adverts = std::make_shared<LocalClass>("adverts");
    adverts->Add("setEventObjName", [](Arguments arguments) {
        Adverts().eventObject = Text(arguments, 0);
        return BridgeValue();
    });
    adverts->Add("checkIsVIP", [](Arguments) { return BridgeValue(false); });
    adverts->Add("hasAdType", [](Arguments) { return BridgeValue(true); });
    adverts->Add("getAdConfig", [this](Arguments arguments) {
        const Json& config = config_["adConfig"];
        PostEvent(Text(arguments, 0), Text(arguments, 1), config.IsObject() ? config.Dump() : "");
        return BridgeValue();
    });
    // The same configuration as getAdConfig, returned directly instead of posted; empty text when
    // there is none.
    adverts->Add("getDefaultAdConfig", [this](Arguments) {
        const Json& config = config_["adConfig"];
        return BridgeValue(config.IsObject() ? config.Dump() : std::string());
    });
    // Argument 1 is a JSON list, checked before anything is posted, so a malformed one raises
    // without a partial report. Each unit gets its own onLoadSuccess; an empty list posts nothing.
    adverts->Add("LoadAd", [](Arguments arguments) {
        std::optional<Json> units = Json::Parse(Text(arguments, 1));
        if (!units || !units->IsArray()) throw BridgeError("LoadAd wants a list of units");
        for (const Json& unit : units->Elements()) PostEvent(Adverts().eventObject, "onLoadSuccess", ReportOf(unit));
        return BridgeValue();
    });
    // Argument 0 is the position and argument 1 the unit as a JSON object. The call returns once
    // the card is up; the result and the closing are posted later by the card's Finish, with the
    // report made here.
    adverts->Add("ShowAd", [](Arguments arguments) {
        int position = Int(arguments, 0);
        std::optional<Json> unit = Json::Parse(Text(arguments, 1));
        if (!unit || !unit->IsObject()) throw BridgeError("ShowAd wants a unit");
        std::string report = ReportOf(*unit);
        const std::string& events = Adverts().eventObject;
        if (LocalAdvertCard::Showing()) {
            // One advert at a time: a second request fails at once and frees its unit.
            PostEvent(events, "onPlayFail", report);
            PostEvent(events, "onClose", report);
            return BridgeValue();
        }
        PostEvent(events, "onStartShow", report);
        SceneObject& object = World::Current().CreateObject(LocalAdvertCard::kObjectName);
        object.SetActive(false);  // the card builds its page when it wakes, from these fields
        LocalAdvertCard& card = object.AddComponent<LocalAdvertCard>();
        card.eventObject = events;
        card.report = report;
        // The sign of the position tells the two kinds apart: -1 is a rewarded advert, 0 or 3 an
        // ordinary one.
        card.rewarded = position < 0;
        object.SetActive(true);
        return BridgeValue();
    });
    for (const char* method :
         {"sendLTLog", "sendFirebaseLog", "sendFacebookLog", "log", "hideBanner", "CloseFloatIcon"}) {
        adverts->Add(method, [write, method](Arguments arguments) {
            return write(std::string("adverts ") + method + "(" + ArgumentsText(arguments) + ")"), BridgeValue();
        });
    }
    adverts->Add("getBannerHeight", [](Arguments) { return BridgeValue(int32_t{0}); });
    adverts->Add("isBannerShown", [](Arguments) { return BridgeValue(false); });
    adverts_ = adverts;

    auto activity = std::make_shared<LocalClass>("activity");
    activity->Add("getDir", [](Arguments arguments) {
        // The name comes from the caller, so a name that SafeJoin will not place under the save
        // folder raises an error. The folder is created before its path is returned, and one that
        // already exists is left alone.
        std::optional<std::filesystem::path> folder = Files::SafeJoin(Files::SaveFolder(), Text(arguments, 0));
        if (!folder) throw BridgeError("getDir: not a folder name");
        std::filesystem::create_directories(*folder);
        return BridgeValue(folder->string());
    });
    activity_ = activity;
}

// The bridge is given the same shared object as the caller, who can go on using it, for instance
// to find the log.
std::shared_ptr<LocalPublisher> LocalPublisher::Install(std::optional<Json> config) {
    auto services = std::make_shared<LocalPublisher>(std::move(config));
    Bridge::SetServices(services);
    return services;
}

// A name outside these five gives null, whereas an unknown method on a known class raises.
std::shared_ptr<BridgeObject> LocalPublisher::FindClass(std::string_view name) {
    if (name == SdkPlatform::kAccountClass) return account_;
    if (name == SdkPlatform::kLogClass) return log_;
    if (name == SdkPlatform::kAnalyticsClass) return analytics_;
    if (name == SdkPlatform::kPromotionClass) return promotion_;
    if (name == SdkPlatform::kAdvertClass) return adverts_;
    return nullptr;
}

std::shared_ptr<BridgeObject> LocalPublisher::Activity() {
    return activity_;
}

std::filesystem::path LocalPublisher::LogPath() const {
    return Files::SaveFolder() / kLogFile;
}

void LocalPublisher::WriteLog(const std::string& line) {
    std::filesystem::path path = LogPath();
    std::error_code error;
    // The existence test comes first because file_size reports a failure as the largest possible
    // number, which would look like a full log. The size is measured before writing, so the last
    // line may carry the file past the limit; the next call then starts it afresh with its own
    // line.
    bool full = std::filesystem::exists(path, error) && std::filesystem::file_size(path, error) > kLogLimitBytes;
    // Opened and closed for each line, so that a line is handed to the file before the call
    // returns.
    std::ofstream out(path, full ? std::ios::trunc : std::ios::app);
    out << line << '\n';
}

namespace {

Ref<LocalAdvertCard>& ShownCard() {
    static Ref<LocalAdvertCard> card;
    return card;
}

}  // namespace

bool LocalAdvertCard::Showing() {
    // A finished card no longer counts, even if its object still exists, so the next advert need
    // not wait for the object to go.
    return ShownCard() && !ShownCard()->finished_;
}

void LocalAdvertCard::OnWake() {
    // Recorded on waking, so a second ShowAd finds this card and is turned away.
    ShownCard() = this;
    // A scene load during the advert must not take the card away, or a rewarded advert would be
    // reported as failed through OnDestroy.
    GetWorld().KeepAcrossLoads(Owner());
    Build();
}

void LocalAdvertCard::OnFrame() {
    // Unscaled time keeps the countdown running at its normal pace when the game's time scale
    // changes.
    shownSeconds += Time::UnscaledDelta();
    if (skip_ && DelayOver() && !skip_->ActiveSelf()) skip_->SetActive(true);
    if (countdown_) {
        // Rounded up, so 2.3 seconds left shows "3" and 0.2 shows "1"; the closing text appears
        // only when the whole delay has passed.
        int left = static_cast<int>(std::ceil(kDelaySeconds - shownSeconds));
        countdown_->text = left > 0 ? std::to_string(left) : "Thanks for watching";
    }
    // Escape works before the Skip button appears. Leaving early makes a rewarded advert fail,
    // while an ordinary one still counts as played.
    if (Input::KeyDown(Key::Escape)) Close();
}

void LocalAdvertCard::OnDestroy() {
    // When something else destroys the card, the game still gets a result and onClose; the advert
    // counts as unwatched.
    if (!finished_) Finish(false);
}

// Posts the outcome and then onClose, once for each card. Only a rewarded advert that was not
// watched to the end reports onPlayFail; the other three combinations report onPlaySuccess.
void LocalAdvertCard::Finish(bool watched) {
    if (finished_) return;
    // Set before the object is destroyed, so the OnDestroy that follows does not report a second
    // time.
    finished_ = true;
    bool played = watched || !rewarded;
    PostEvent(eventObject, played ? "onPlaySuccess" : "onPlayFail", report);
    PostEvent(eventObject, "onClose", report);
    // When called from OnDestroy the object may already be ending and must not be destroyed again.
    if (!Owner().IsEnding()) Destroy(Owner());
}

// Reads `rewarded` for the caption, so that field must be set before the card wakes.
void LocalAdvertCard::Build() {
    // A page of its own above every other: its backdrop takes every pointer, so nothing behind it is pressed.
    Canvas& canvas = Owner().AddComponent<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortOrder = kSortOrder;
    Owner().AddComponent<Placement>().Stretch();
    UiImage& backdrop = Owner().AddComponent<UiImage>();
    backdrop.color = Color::Hex(0x1f2933);

    SceneObject& title = Owner().AddChild("Title");
    title.AddComponent<Placement>().Pin(Vec2(0.5f, 0.6f), Vec2(900, 80));
    Label& caption = title.AddComponent<Label>();
    caption.text = rewarded ? "Rewarded advert" : "Advert";
    caption.style.size = 48;
    caption.style.horizontal = HorizontalAlign::Center;
    caption.style.color = Color::Hex(0xe4e7eb);

    SceneObject& countdown = Owner().AddChild("Countdown");
    countdown.AddComponent<Placement>().Pin(Vec2(0.5f, 0.45f), Vec2(900, 50));
    // Kept for OnFrame, which writes the remaining seconds into it.
    countdown_ = &countdown.AddComponent<Label>();
    countdown_->style.size = 30;
    countdown_->style.horizontal = HorizontalAlign::Center;
    countdown_->style.color = Color::Hex(0x9aa5b1);

    SceneObject& skip = Owner().AddChild("Skip");
    skip.AddComponent<Placement>().Pin(Vec2(0.9f, 0.9f), Vec2(200, 70));
    skip.AddComponent<UiImage>().color = Color::Hex(0xf0a020);
    skip.AddComponent<Button>().onClick.Add({this, &LocalAdvertCard::Close});
    SceneObject& skipText = skip.AddChild("Text");
    skipText.AddComponent<Placement>().Stretch();
    Label& skipLabel = skipText.AddComponent<Label>();
    skipLabel.text = "Skip";
    skipLabel.style.size = 32;
    skipLabel.style.horizontal = HorizontalAlign::Center;
    skipLabel.style.vertical = VerticalAlign::Middle;
    skipLabel.style.color = Color::Hex(0x1f2933);
    // The label covers the whole button; without this it could take the press meant for the button
    // beneath it.
    skipLabel.raycastTarget = false;
    skip_ = &skip;
    // Hidden until OnFrame finds the delay over.
    skip.SetActive(false);
}

// Shared by the Skip button and Escape; the time shown so far decides whether the advert counts as
// watched.
void LocalAdvertCard::Close() {
    Finish(DelayOver());
}

}  // namespace mortwake
