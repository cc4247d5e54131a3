#pragma once
// The proxy through which the native side asks the game for data.

#include "engine/platform/bridge.h"

namespace mortwake {

/// Answers the native side's "getUserData" from the game's callback.
class SDKGetterInf : public BridgeObject {
public:
    BridgeValue Call(std::string_view method, std::span<const BridgeValue> arguments) override;
};

}  // namespace mortwake
