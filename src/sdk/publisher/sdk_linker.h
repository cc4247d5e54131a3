#pragma once
// The library's second door to the publisher SDK: a linker placed in a scene, its bridge and shortcuts.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/scene/component.h"

namespace mortwake {

class UQuillot;

/// The scene component that sets up the bridge, holding the desktop test switches.
class USDKLinker : public Component {
public:
    int appId = 0;
    std::string testUIDPC;
    bool isGPGame = false;
    std::string testParamKey;
    std::string testParamValue;
    bool testInternetPC = true;
    std::string chanelId;
    bool hasInited = false;

    /// The linker in use, else the one in the scene; null when there is none.
    static USDKLinker* Instance();

    void OnWake() override;
    void CreateLayout();
};

/// Sends the bridge's page logs through the publisher's log service.
class ULogManager {
public:
    void Init() {}
    void SendPageLog(bool isPage, const std::string& from, const std::string& to, const std::string& mark);
};

/// The bridge component on "SDKLinkUI": channel id, user id, mail and page logs for the library's code.
class UQuillot : public Component {
public:
    ULogManager logSender;
    DateTime startTime;
    std::function<void(const std::string&)> OnGetMailResultCallback;
    std::function<void(const std::string&)> mDelMailCallback;
    static inline std::function<void()> OnInit;
    static inline bool isAlreadyInited = false;

    static UQuillot* Instance();

    void OnWake() override;
    void initSDK();
    std::string getChannelID();
    std::string UID();
    void getMailList(std::function<void(const std::string&)> callback);
    void OnGetMailResult(std::string data);
    void delMail(const std::vector<std::string>& ids, std::function<void(const std::string&)> callback);
    void OnDelMailResultCallback(std::string data);
};

/// Static shortcuts through the bridge. Without a linker or bridge they answer "" and do nothing.
class USDKUtils {
public:
    static std::string ChannelId();
    static std::string UID();
    static void SendPageLog(bool isPage, const std::string& from, const std::string& to, const std::string& mark);
};

/// A page's id for the page logs; its object's template sets it.
class ULogPage : public Component {
public:
    int pageId = 0;
    std::string CN_Name;

    void OnEnable() override;
    void OnDisable() override;
};

/// Keeps the ids of the pages shown; it tracks nothing yet, as nothing reads them.
class ULogPageManager {
public:
    static ULogPageManager& Instance();
    void Add(int) {}
    void Remove(int) {}
    int TopPageId() const { return -1; }
};

/// The library's log collector: it only becomes the instance.
class UUILogCollect : public Component {
public:
    static inline UUILogCollect* instance = nullptr;
    void OnWake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace mortwake
