/*
 * Answers one native question, "getUserData", from the game's callback; other names throw
 * BridgeError, and a missing callback gives an empty string.
 */
#include "sdk/publisher/sdk_getter.h"

#include "engine/core/log.h"
#include "sdk/publisher/krv_sdk.h"

namespace mortwake {

BridgeValue SDKGetterInf::Call(std::string_view method, std::span<const BridgeValue>) {
    if (method != "getUserData") throw BridgeError("the getter has no method " + std::string(method));
    log::Info("SDKGetterInf getUserData");
    SDKCallback* game = KRVSDK::Callback();
    return game ? game->GetUserData() : std::string();
}

}  // namespace mortwake
