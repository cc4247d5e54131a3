/*
 * Finds the native log class and forwards each record operation to it as one static call carrying
 * an int or a string.
 */
#include "sdk/publisher/log_service.h"

#include "engine/core/log.h"
#include "engine/platform/bridge.h"
#include "sdk/publisher/sdk_platform.h"

namespace mortwake {

// The logged message says that the named method is not implemented on the GP platform.
void ILog::PrintNotImpl(const std::string& method) {
    log::Error("{}方法在平台(GP)没有实现", method);
}

void LogGP::Init() {
    try {
        java_ = Bridge::FindClass(SdkPlatform::kLogClass);
    } catch (const std::exception&) {
        // The exception ends here, so start-up goes on, and the empty handle turns both Call
        // overloads into no-ops.
        java_.reset();
    }
}

void LogGP::Call(const char* method, int value) {
    if (java_) Bridge::CallStatic(*java_, method, int32_t{value});
}

void LogGP::Call(const char* method, const std::string& value) {
    if (java_) Bridge::CallStatic(*java_, method, value);
}

}  // namespace mortwake
