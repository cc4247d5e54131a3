#pragma once
// What stands in for the publisher's native services on a desktop.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/json.h"
#include "engine/platform/bridge.h"
#include "engine/scene/component.h"

namespace mortwake {

class Label;
class SceneObject;

/// Our own local publisher services behind the bridge: an account, a log, analytics, promotion and an advert
/// class, and an activity. They read their advert configuration, server parameters and mail from one JSON file,
/// write their logs to a size-bounded file in the save folder, never touch the network, and show an advert as a
/// card of our own.
class LocalPublisher : public BridgeServices {
public:
    static constexpr const char* kConfigResource = "Publisher/LocalServices";
    static constexpr const char* kLogFile = "publisher.log";
    static constexpr uintmax_t kLogLimitBytes = 256 * 1024;

    /// With no `config`, reads the resource file; an unreadable one leaves an empty configuration.
    explicit LocalPublisher(std::optional<Json> config = std::nullopt);
    /// Installs a fresh set of services on the bridge and returns them.
    static std::shared_ptr<LocalPublisher> Install(std::optional<Json> config = std::nullopt);

    std::shared_ptr<BridgeObject> FindClass(std::string_view name) override;
    std::shared_ptr<BridgeObject> Activity() override;

    const Json& Config() const { return config_; }
    /// Appends a line to the log file, starting it afresh once it passes its limit.
    void WriteLog(const std::string& line);
    std::filesystem::path LogPath() const;

private:
    Json config_;
    std::shared_ptr<BridgeObject> account_, log_, analytics_, promotion_, adverts_, activity_;
};

/// The local advert: a dark slate card in real time over every page, taking every pointer. Escape skips it while
/// its delay runs; after the delay an amber button (or Escape) closes it as watched. It reports once, then goes.
class LocalAdvertCard : public Component {
public:
    static constexpr const char* kObjectName = "LocalAdvertCard";
    static constexpr float kDelaySeconds = 3;
    static constexpr int kSortOrder = 30000;

    std::string eventObject;  ///< the advert module's receiver
    std::string report;       ///< the unit's event text
    bool rewarded = false;
    float shownSeconds = 0;

    static bool Showing();
    void OnWake() override;
    void OnFrame() override;
    void OnDestroy() override;
    /// Ends the advert: watched, or skipped (an interstitial counts as played either way).
    void Finish(bool watched);
    bool DelayOver() const { return shownSeconds >= kDelaySeconds; }
    /// The skip button and Escape: watched once the delay is over, else skipped.
    void Close();

private:
    void Build();
    bool finished_ = false;
    SceneObject* skip_ = nullptr;
    Label* countdown_ = nullptr;
};

}  // namespace mortwake
