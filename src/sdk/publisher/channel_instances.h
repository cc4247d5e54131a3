#pragma once
// Channel classes of the library; nothing in the game makes them.

namespace mortwake {

/// The base of a distribution channel's set-up, which does nothing here.
class USDKInstance {
public:
    virtual ~USDKInstance() = default;
    virtual void Init() {}
};

}  // namespace mortwake
