#pragma once
// The native side's load and play reports.

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "sdk/adverts/ad_types.h"

namespace mortwake {

/// One report of the native side about one unit.
struct EventData {
    std::optional<std::string> channel;
    std::optional<std::string> unit;
    AdType type = AdType::AD;
    AdType poolType = AdType::AD;
    int code = 0;
    std::optional<std::string> message;
};

/// A list of subscribers called in subscription order. Subscribing is safe from any thread (the list is copied
/// on write); raising happens on the main thread.
template <typename... Args>
class AdEvent {
public:
    using Callback = std::function<void(Args...)>;
    void Add(Callback callback) {
        std::lock_guard guard(mutex_);
        auto next = std::make_shared<std::vector<Callback>>(*list_);
        next->push_back(std::move(callback));
        list_ = next;
    }
    bool Empty() const { return Snapshot()->empty(); }
    void Invoke(Args... args) const {
        for (const Callback& callback : *Snapshot()) callback(args...);
    }

private:
    std::shared_ptr<const std::vector<Callback>> Snapshot() const {
        std::lock_guard guard(mutex_);
        return list_;
    }
    mutable std::mutex mutex_;
    std::shared_ptr<const std::vector<Callback>> list_ = std::make_shared<std::vector<Callback>>();
};

/// The receiver "__dynamic_event__" of the native side's reports: each is read into an EventData and raised as
/// one of four module events.
class LoadEvents : public Component {
public:
    static constexpr const char* kObjectName = "__dynamic_event__";

    static AdEvent<bool, const EventData&>& LoadResultEvent();
    static AdEvent<int, const EventData&>& ShowEvent();
    static AdEvent<int, const EventData&>& CloseEvent();
    static AdEvent<bool, int, const EventData&>& PlayResultEvent();

    /// Malformed text gives code 0 and no unit.
    static EventData Parse(const std::string& data);

    void OnWake() override;
    void onLoadSuccess(std::string data);
    void onLoadFail(std::string data);
    void onStartShow(std::string data);
    void onClose(std::string data);
    void onPlaySuccess(std::string data);
    void onPlayFail(std::string data);

    /// The loader's play-result handler: logs, counts a success and returns the unit from the ready list.
    static void OnPlayResult(bool result, int position, const EventData& data);
    static void OnShow(int position, const EventData& data);
};

/// Analytics of rewarded videos watched on the day of the latest start.
class VideoEvents {
public:
    static bool IsFirstDay();
    static void CheckIsVideoLiker(const std::optional<std::string>& channel, AdType type);
    static void SendVideoFirstEvent(int times, int threshold);
    static void SendFBVideoFirstEvent(int times, int threshold);
};

}  // namespace mortwake
