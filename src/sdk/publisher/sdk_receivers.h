#pragma once
// Scene objects that receive the publisher's answers and messages.

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace mortwake {

class SDKCallback;

/// A one-shot text receiver ("OnResult"), kept across loads, gone after its first answer.
class OnStringResult : public Component {
public:
    std::function<void(const std::string&)> callback;
    bool autoDestroy = true;

    /// A receiver on a new object named `name` exactly.
    static OnStringResult& Create(const std::string& name, std::function<void(const std::string&)> callback);
    /// A receiver on a new object named `tag` + "_Result_Callback_" + ticks.
    static OnStringResult& CreateCallback(const std::string& tag, std::function<void(const std::string&)> callback);

    void OnWake() override;
    void OnResult(std::string data);
};

/// The share receiver: the answer read as an int, 1 meaning shared.
class ShareResult : public Component {
public:
    std::function<void(bool)> callback;

    void OnWake() override;
    void OnResult(std::string data);
};

/// "JavaCallback11": the native side's pushes to the game's callback.
class SDKCallbackInf : public Component {
public:
    static constexpr const char* kObjectName = "JavaCallback11";
    SDKCallback* callback = nullptr;

    void OnWake() override;
    void onMailCountChanged(std::string data);
    void giveUserReward(std::string data);
    void reduceUserItems(std::string items);
    void onGotPackListData(std::string data);
    void onGotCDKey(std::string data);
    void jumpPage(std::string data);
    void UseUIMode(std::string data);
    void commonMethod(std::string data);
};

/// "SDKLinkUI": rank answers and the messages it hands on to the callback receiver.
class SDKLinkUI : public Component {
public:
    static constexpr const char* kObjectName = "SDKLinkUI";
    std::function<void(const std::string&)> uploadRankCallback;
    std::function<void(const std::string&)> rankDataCallback;

    void OnWake() override;
    void giveUserReward(std::string data);
    void reduceUserItems(std::string items);
    void AddItem(std::string data);
    void getNeverReadMailNum(std::string unused);
    void OnUploadRankScoreResultReceiver(std::string data);
    void OnGetRankDataResultReceiver(std::string data);
    void RefuseStoragePermission(std::string data);
};

}  // namespace mortwake
