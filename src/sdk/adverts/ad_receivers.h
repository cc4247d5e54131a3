#pragma once
// Scene objects that catch the native side's answers by name.

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace mortwake {

/// A one-shot receiver of one text answer, on an object kept across loads and named after its call.
class ADStringCallback : public Component {
public:
    std::function<void(const std::string&)> callback;
    bool autoDestroy = true;

    /// Makes the receiver on a new object named `tag` + "_Result_Callback_" + ticks.
    static ADStringCallback& NewInstance(const std::string& tag, std::function<void(const std::string&)> callback);

    void OnWake() override;
    /// The native side's answer.
    void OnResult(std::string data);
};

/// The library's one-shot text receiver: like ADStringCallback, but it keeps an object named "SDKLinkUI" and writes
/// no log.
class REvezi_StringCallback : public Component {
public:
    std::function<void(const std::string&)> callback;
    bool autoDestroy = true;

    /// The receiver's object name, or "" (and nothing made) without a callback.
    static std::string NewInstance(const std::string& tag, std::function<void(const std::string&)> callback);

    void OnWake() override;
    void OnResult(std::string data);
};

/// The kept receiver "AdChargeObj" of the native side's own show requests.
class ADChargeCallback : public Component {
public:
    static constexpr const char* kObjectName = "AdChargeObj";
    bool autoDestroy = false;

    static ADChargeCallback& NewInstance();

    void OnWake() override;
    void showAd(std::string unused);
};

}  // namespace mortwake
