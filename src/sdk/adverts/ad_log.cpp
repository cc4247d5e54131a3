/*
 * Sends each line to the native advert class or to the engine's log as useSDKLog says; openLog is
 * tested before Emit, which prints whatever reaches it.
 */
#include "sdk/adverts/ad_log.h"

#include "engine/core/log.h"
#include "sdk/adverts/ad_platform.h"

namespace mortwake {

void AdLog::LogI(std::string_view message) {
    if (openLog) Emit(std::string(message), false);
}

void AdLog::LogE(std::string_view message) {
    if (openLog) Emit(std::string(message), true);
}

void AdLog::Emit(const std::string& message, bool error) {
    if (useSDKLog) {
        PlatManager::CurrentPlat().Log(message);
    } else if (error) {
        log::Error("{}", message);
    } else {
        log::Info("{}", message);
    }
}

}  // namespace mortwake
