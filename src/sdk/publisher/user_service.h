/*
 * Declares the account interface, its device and editor implementations, and the User object that
 * stands in front of them. IUser gives a few operations do-nothing defaults, which UserEditor
 * inherits for toasts, dialogs and permissions. Requests answered later take a callback as an
 * argument, except the profile update, whose callback sits in a member of the service and is set
 * by User before the call. User does not hold a service: Impl fetches it for each use, while User
 * itself keeps the pointer to the receiver of native pushes.
 */
#pragma once
// The publisher's account side: user id, mail, gift codes, remote parameters, sharing, exit.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/publisher/sdk_callback.h"

namespace mortwake {

class BridgeObject;
class SDKCallbackInf;

using CDKeyCallback = std::function<void(const std::string*, const std::vector<GRewardItem>*)>;

/// One platform's account service.
class IUser {
public:
    // Services are used through IUser, and deleting a derived one through this base needs a
    // virtual destructor.
    virtual ~IUser() = default;
    // Gets (success, raw text) for the profile update; when it is empty the answer is dropped.
    // There is one slot per service, so a newer update replaces the callback of an older one.
    std::function<void(bool, const std::string&)> mUpdateNicknameCallback;

    // Has to run before the other calls, as UserGP finds its native class here. inf must already
    // sit on its named object, because that name is handed to the native side.
    virtual void DoInit(SDKCallbackInf& inf) = 0;
    virtual std::string GetNickName() = 0;
    virtual std::string GetChannelId() = 0;
    // The result comes through mUpdateNicknameCallback, which has to be set beforehand.
    virtual void UpdateUserInfo(const std::string& nickname, const std::string& phone) = 0;
    virtual std::string GetUid() = 0;
    // The callback's pointers may be null and are valid during the call alone, so keep copies and
    // not the pointers.
    virtual void GetCDKey(const std::string& cdkey, CDKeyCallback callback) = 0;
    virtual void ShowMailDialog() = 0;
    virtual int GetNeverReadMailNum() = 0;
    virtual void GetMailList(std::function<void(const std::string&)> callback) = 0;
    // The callback gets true for a share answered with 1. On a device without the native class it
    // gets false before this method returns.
    virtual void ShareFackbook(std::function<void(bool)> result, const std::string& imagePath) = 0;
    virtual void JumpToGP() = 0;
    virtual void ExitGame() = 0;
    // User asks this getter whether a key has a value before it calls a typed one, so an empty
    // result means the key is absent.
    virtual std::string GetRemoteStringParam(const std::string& key, const std::string& defaultVal) = 0;
    virtual bool GetRemoteBooleanParam(const std::string& key, bool defaultVal) = 0;
    virtual int64_t GetRemoteLongParam(const std::string& key, int64_t defaultVal) = 0;
    virtual double GetRemoteDoubleParam(const std::string& key, double defaultVal) = 0;
    virtual std::string GetCountry() = 0;
    virtual std::string GetLanguage() = 0;
    virtual void GetCDKey(const std::string& cdkey) = 0;
    virtual void GetAdPage() = 0;
    // The parameters are the mail ids, then the object and method that get the answer. False means
    // refused, with no answer to follow; User::DelMails then removes its receiver and reports the
    // failure itself.
    virtual bool DelMail(const std::string&, const std::string&, const std::string&) { return false; }
    virtual std::string GetHelp() = 0;
    virtual std::string GetAbout() = 0;
    virtual void JumpToFBPage(const std::string& url) = 0;
    // The callback gets the answer as a number, -1 when the device's text cannot be read as one.
    virtual void SendGameRequest(const std::string& message, std::function<void(int)> callbacks) = 0;
    virtual void ShowActivityDialog() = 0;
    virtual void ShowGoogleReviewPage() = 0;
    virtual void SendJoinGroupPageShow() = 0;
    virtual bool IsInstallFB() = 0;
    // The device service keeps this callback on the SDKLinkUI component, where the next upload's
    // callback replaces it.
    virtual void UploadRankScore(int score, std::function<void(const std::string&)> callback) = 0;
    virtual void GetRankData(std::function<void(const std::string&)> callback) = 0;
    virtual void SendFBEvent(const std::string& eventName) = 0;
    virtual void SendFBEvent(const std::string& eventName,
                             const std::vector<std::pair<std::string, std::string>>& datas) = 0;
    virtual void SendFBEvent(const std::string& eventName, double value) = 0;
    // A service without toasts, dialogs or permission requests need not override these.
    virtual void ShowToast(const std::string&) {}
    virtual void ShowTestToast(const std::string&) {}
    virtual void ShowTipsDialog(const std::string&) {}
    virtual void RequestPermission(const std::string&) {}
    virtual bool GetActivityPage() { return false; }

    /// The shared report of an operation a platform lacks.
    void PrintNotImpl(const std::string& method) const;

    /// The nickname answer: the failure form for an empty or malformed answer.
    void UpdateUserInfoResultCallback(const std::string& data);
    /// The gift-code answer: (data, rewards) for a list, else (null, null).
    static void CallCDKeyCallback(const std::string& data, const CDKeyCallback& callback);
};

/// The device's account service over the native account class; every call answers its fallback without it.
class UserGP : public IUser {
public:
    void DoInit(SDKCallbackInf& inf) override;
    std::string GetNickName() override;
    std::string GetChannelId() override;
    void UpdateUserInfo(const std::string& nickname, const std::string& phone) override;
    std::string GetUid() override;
    void GetCDKey(const std::string& cdkey, CDKeyCallback callback) override;
    void ShowMailDialog() override;
    int GetNeverReadMailNum() override;
    void GetMailList(std::function<void(const std::string&)> callback) override;
    void ShareFackbook(std::function<void(bool)> result, const std::string& imagePath) override;
    void JumpToGP() override;
    void ExitGame() override;
    std::string GetRemoteStringParam(const std::string& key, const std::string& defaultVal) override;
    bool GetRemoteBooleanParam(const std::string& key, bool defaultVal) override;
    int64_t GetRemoteLongParam(const std::string& key, int64_t defaultVal) override;
    double GetRemoteDoubleParam(const std::string& key, double defaultVal) override;
    // Read from the application's language tag and not from the native class, so it works before
    // DoInit.
    std::string GetCountry() override;
    std::string GetLanguage() override;
    void GetCDKey(const std::string& cdkey) override;
    void GetAdPage() override;
    // The result tells whether the request went out, not whether the mails are gone.
    bool DelMail(const std::string& mailIds, const std::string& objectName, const std::string& methodName) override;
    std::string GetHelp() override;
    std::string GetAbout() override;
    void JumpToFBPage(const std::string& url) override;
    void SendGameRequest(const std::string& message, std::function<void(int)> callbacks) override;
    void ShowActivityDialog() override;
    void ShowGoogleReviewPage() override;
    void SendJoinGroupPageShow() override;
    bool IsInstallFB() override;
    void UploadRankScore(int score, std::function<void(const std::string&)> callback) override;
    void GetRankData(std::function<void(const std::string&)> callback) override;
    // From here to GetActivityPage, a std::exception from the native call is caught and does not
    // reach the game.
    void SendFBEvent(const std::string& eventName) override;
    void SendFBEvent(const std::string& eventName,
                     const std::vector<std::pair<std::string, std::string>>& datas) override;
    void SendFBEvent(const std::string& eventName, double value) override;
    void ShowToast(const std::string& msg) override;
    void ShowTestToast(const std::string& msg) override;
    void ShowTipsDialog(const std::string& msg) override;
    void RequestPermission(const std::string& name) override;
    bool GetActivityPage() override;

private:
    /// A call whose errors are caught and ignored.
    template <typename... Args>
    void Quietly(const char* method, Args&&... args);
    // Null until DoInit finds the class, and still null when it does not; the methods test it
    // before a native call.
    std::shared_ptr<BridgeObject> java_;
};

/// The editor's account service: fixed answers.
class UserEditor : public IUser {
public:
    // There is no native class to start, so this service makes no use of the receiver that
    // User::Init created.
    void DoInit(SDKCallbackInf&) override {}
    std::string GetNickName() override { return "pc"; }
    std::string GetChannelId() override { return "9999999"; }
    /// The platform's name in requests to the desktop's tester.
    static constexpr const char* kEditorPlat = "GP";

    void UpdateUserInfo(const std::string& nickname, const std::string& phone) override;
    std::string GetUid() override { return "123456789"; }
    void GetCDKey(const std::string&, CDKeyCallback callback) override;
    void ShowMailDialog() override {}
    int GetNeverReadMailNum() override { return 1; }
    void GetMailList(std::function<void(const std::string&)> callback) override;
    void ShareFackbook(std::function<void(bool)> result, const std::string&) override;
    void JumpToGP() override {}
    void ExitGame() override {}
    std::string GetRemoteStringParam(const std::string&, const std::string& defaultVal) override { return defaultVal; }
    bool GetRemoteBooleanParam(const std::string&, bool defaultVal) override { return defaultVal; }
    int64_t GetRemoteLongParam(const std::string&, int64_t defaultVal) override { return defaultVal; }
    double GetRemoteDoubleParam(const std::string&, double defaultVal) override { return defaultVal; }
    std::string GetCountry() override { return "CN"; }
    std::string GetLanguage() override { return "ZH"; }
    void GetCDKey(const std::string&) override {}
    void GetAdPage() override {}
    // Returns true at once; the tester's answer is later sent as a message to the named object, so
    // callers can use the same receiver as on a device.
    bool DelMail(const std::string& mailIds, const std::string& objectName, const std::string& methodName) override;
    std::string GetHelp() override { return "help_pc"; }
    std::string GetAbout() override { return "about_pc"; }
    void JumpToFBPage(const std::string&) override {}
    // Calls back before returning, while on a device the answer comes through a receiver; callers
    // must be ready for both orders. The two rank calls below do the same.
    void SendGameRequest(const std::string&, std::function<void(int)> callbacks) override {
        if (callbacks) callbacks(1);
    }
    void ShowActivityDialog() override {}
    void ShowGoogleReviewPage() override {}
    void SendJoinGroupPageShow() override {}
    bool IsInstallFB() override { return true; }
    void UploadRankScore(int, std::function<void(const std::string&)> callback) override {
        if (callback) callback("");
    }
    void GetRankData(std::function<void(const std::string&)> callback) override {
        if (callback) callback("");
    }
    void SendFBEvent(const std::string&) override {}
    void SendFBEvent(const std::string&, const std::vector<std::pair<std::string, std::string>>&) override {}
    void SendFBEvent(const std::string&, double) override {}
};

/// The facade's user object: forwards to the platform's service.
class User {
public:
    // Null before Init. SDKLinkUI passes its reward messages on through this pointer.
    SDKCallbackInf* callback = nullptr;

    /// Makes "JavaCallback11" with its receiver, which holds `game`, then initialises the service.
    void Init(SDKCallback* game);
    // The choice of service rests with KRVControl, so nothing here depends on which one is in use.
    IUser& Impl();
    // A stored value that is empty counts as absent, and the getters below then return defaultVal.
    bool HasRemoteParam(const std::string& key);
    std::string GetRemoteStringParam(const std::string& key, const std::string& defaultVal);
    bool GetRemoteBooleanParam(const std::string& key, bool defaultVal);
    int64_t GetRemoteLongParam(const std::string& key, int64_t defaultVal);
    double GetRemoteDoubleParam(const std::string& key, double defaultVal);
    void UpdateUserInfo(const std::string& nickname, const std::string& phone,
                        std::function<void(bool, const std::string&)> done);
    /// Deletes mails; refused at once as (false, ""), else answered by "status" 1.
    void DelMails(const std::string& mailIds, std::function<void(bool, const std::string&)> callback);
    std::string GetCountryCode() { return Impl().GetCountry(); }
    SDKCallbackInf* GetInf() const { return callback; }
    /// Scheduled notifications are not offered by the publisher's service: both do nothing.
    void SendPushAtTime(const std::string&, const std::string&, int64_t, std::function<void(bool)>) {}
    // As in SendPushAtTime, the callback is dropped without being called, so nothing may wait for
    // it.
    void DelPush(const std::string&, std::function<void(bool)>) {}
};

/// Opens the privacy and user-agreement pages.
class UserJumpAPI {
public:
    // Needs no User::Init: the class is looked up for the call, and a std::exception is ignored.
    static void JumpUserprivacyPage();
    static void JumpUserServerPage();
};

/// A signed-in games-service player.
struct PlayGameUserInfo {
    std::string displayName;
    std::string playerId;
    std::string name;

    // Gives nullopt for text that is not a JSON object, so callers must test the result before
    // reading it.
    static std::optional<PlayGameUserInfo> Parse(const std::string& data);
};

}  // namespace mortwake
