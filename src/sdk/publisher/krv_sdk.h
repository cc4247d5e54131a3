#pragma once
// The publisher SDK's static facade.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/json.h"
#include "sdk/publisher/push_service.h"
#include "sdk/publisher/sdk_callback.h"

namespace mortwake {

class IAnaly;
class ILog;
class IPush;
class IUser;
class User;

/// Hands out each service's implementation, chosen on first use by the SDK's editor switch and kept.
class KRVControl {
public:
    static IPush& GetPushImpl();
    static IUser& GetUserImpl();
    static ILog& GetLogImpl();
    static IAnaly& GetAnalyImpl();
};

/// Builds the publisher's log records field by field.
class LogSender {
public:
    static constexpr int kPlayLog = 1;
    static constexpr int kConsumeLog = 2;
    static constexpr int kPageLog = 8;
    static constexpr int kStartOfBattle = -100;

    void Init();
    void SendPageLog(bool isPage, const std::string& from, const std::string& to, const std::string& mark);
    void SendPlayLog(int code, int revieveCount, float distance, float score, int gameTimeSeconds, int coinCollection);
    void SendStartGameLog();
    void SendGameOverLog(bool isWin, int revieveCount, float distance, float score, int gameTimeSeconds,
                         int coinCollection);
    void SendConsumeLog(bool isBuyItem, int costCount, int coinOrDiamondId, int itemIdFor, int consumePath);
};

/// The facade's version constants.
struct KRVSDK_Version {
    static constexpr int version = 78;
    static constexpr const char* channel = "GP";
    static constexpr const char* desc = "所有平台广告入口， GP的所有功能集合";
    static constexpr int revision = 2;
};

/// The publisher SDK as the game reaches it: initialised once with the game's callback, it routes adverts,
/// logs, server parameters, sharing and exit to its services.
class KRVSDK {
public:
    static constexpr int version = 78;
    static constexpr const char* kFirstOpenDayKey = "first_open_day_";

    static void Init(SDKCallback* callback);
    static bool Initialised();
    static SDKCallback* Callback();

    static void ShowAdAndVideo(int position, AdResultCallback resultCB);
    static void CheckIsVideoReady(std::function<void(bool)> callback);
    /// A banner at the bottom with no colour.
    static void ShowBanner(int position, std::function<void(bool)> cb);
    static void ShowBanner(int position, bool bottom, std::function<void(bool)> cb);
    static void ShowBanner(int position, const std::string& bgColor, bool bottom, std::function<void(bool)> cb);
    static void HideBanner();
    static bool HasBannerShow();
    static int GetBannerHeight();

    static void SendPageLog(bool isPage, const std::string& from, const std::string& to, const std::string& mark);
    static void SendStartGameLog();
    static void SendGameOverLog(bool isWin, int revieveCount, float distance, float score, int gameTimeSeconds,
                                int coinCollection);
    static void SendConsumeLog(bool isBuyItem, int costCount, int coinOrDiamondId, int itemIdFor, int consumePath);

    /// The remote value when set, else the server's dynamic parameter, else `defaultVal`.
    static std::string GetServerParamS(const std::string& key, const std::string& defaultVal);
    /// The server parameter text: its "param" object's members replace the dynamic parameters.
    static void OnGotPackListData(const std::string& data);
    /// Listeners of the server parameter text, raised each time it arrives.
    static void AddPackageListListener(std::function<void(const std::string&)> listener);
    /// Listeners of a refused storage permission; one added after a refusal nobody heard is called at once.
    static void AddRefuseStoragePermissionListener(std::function<void()> listener);
    static void RefuseStoragePermission();
    static const std::string& ServerControlData();

    static void SendGPLog(const std::string& category, const std::string& action, const std::string& label);
    static void SendStreamEvent(const std::string& eventName, const std::string& param, bool newUserEvent);
    static void SendStreamEventJson(const std::string& eventName, const std::string& json, bool newUserEvent);
    static bool HasRemoteConfig(const std::string& key);
    static std::string GetRemoteStringParam(const std::string& key, const std::string& defaultVal);
    static int SDKPlat() { return 0; }  ///< GP, the only platform

    static void ShareFacebook(std::function<void(bool)> result, const std::string& imagePath);
    static void JumpToGP();
    static void ExitGame();
    static bool IsFirstOpenDay();
    /// Year, month and day of the local date without leading zeros, joined by "_".
    static std::string DateText();

    static User& user();
    static Push& push();
    static LogSender& logSender();
    static IAnaly& analys();

private:
    static void StoreParameters(const Json& param);
};

}  // namespace mortwake
