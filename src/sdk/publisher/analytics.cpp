/*
 * Forwards analytics events to static methods of a native class through the bridge. Init looks the
 * class up, and the sends are silently dropped while no lookup has succeeded.
 */
#include "sdk/publisher/analytics.h"

#include "engine/core/log.h"
#include "engine/platform/bridge.h"
#include "sdk/publisher/sdk_platform.h"

namespace mortwake {

void AnalyGP::Init() {
    // A missing class must not stop the SDK's start-up: logs and adverts start after this.
    try {
        java_ = Bridge::FindClass(SdkPlatform::kAnalyticsClass);
    } catch (const std::exception& error) {
        log::Error("analytics: {}", error.what());
        // Clears a handle left by an earlier Init too, so that after a failed lookup the sends do
        // nothing.
        java_.reset();
    }
}

void AnalyGP::SendLog(const std::string& category, const std::string& action, const std::string& label) {
    if (java_) Bridge::CallStatic(*java_, "Send", category, action, label);
}

// The flag crosses the bridge as an int32_t, 1 or 0, rather than as a bool.
void AnalyGP::SendStreamEvent(const std::string& eventName, const std::string& param, bool newUserEvent) {
    if (java_) Bridge::CallStatic(*java_, "sendStreamEvent", eventName, param, int32_t{newUserEvent ? 1 : 0});
}

void AnalyGP::SendStreamEventJson(const std::string& eventName, const std::string& json, bool newUserEvent) {
    if (java_) Bridge::CallStatic(*java_, "sendStreamEventJson", eventName, json, int32_t{newUserEvent ? 1 : 0});
}

}  // namespace mortwake
