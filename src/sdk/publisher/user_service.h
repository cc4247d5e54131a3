#pragma once
// The publisher's account side: user id, mail, gift codes, remote parameters, sharing, exit.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/publisher/sdk_callback.h"

namespace mortwake {

class BridgeObject;
class SDKCallbackInf;

using CDKeyCallback = std::function<void(const std::string*, const std::vector<GRewardItem>*)>;

/// One platform's account service.
class IUser {
public:
    virtual ~IUser() = default;
    std::function<void(bool, const std::string&)> mUpdateNicknameCallback;

    virtual void DoInit(SDKCallbackInf& inf) = 0;
    virtual std::string GetNickName() = 0;
    virtual std::string GetChannelId() = 0;
    virtual void UpdateUserInfo(const std::string& nickname, const std::string& phone) = 0;
    virtual std::string GetUid() = 0;
    virtual void GetCDKey(const std::string& cdkey, CDKeyCallback callback) = 0;
    virtual void ShowMailDialog() = 0;
    virtual int GetNeverReadMailNum() = 0;
    virtual void GetMailList(std::function<void(const std::string&)> callback) = 0;
    virtual void ShareFackbook(std::function<void(bool)> result, const std::string& imagePath) = 0;
    virtual void JumpToGP() = 0;
    virtual void ExitGame() = 0;
    virtual std::string GetRemoteStringParam(const std::string& key, const std::string& defaultVal) = 0;
    virtual bool GetRemoteBooleanParam(const std::string& key, bool defaultVal) = 0;
    virtual int64_t GetRemoteLongParam(const std::string& key, int64_t defaultVal) = 0;
    virtual double GetRemoteDoubleParam(const std::string& key, double defaultVal) = 0;
    virtual std::string GetCountry() = 0;
    virtual std::string GetLanguage() = 0;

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
    std::string GetCountry() override;
    std::string GetLanguage() override;

private:
    std::shared_ptr<BridgeObject> java_;
};

/// The editor's account service: fixed answers.
class UserEditor : public IUser {
public:
    void DoInit(SDKCallbackInf&) override {}
    std::string GetNickName() override { return "pc"; }
    std::string GetChannelId() override { return "9999999"; }
    void UpdateUserInfo(const std::string&, const std::string&) override {}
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
};

/// The facade's user object: forwards to the platform's service.
class User {
public:
    SDKCallbackInf* callback = nullptr;

    /// Makes "JavaCallback11" with its receiver, which holds `game`, then initialises the service.
    void Init(SDKCallback* game);
    IUser& Impl();
    bool HasRemoteParam(const std::string& key);
    std::string GetRemoteStringParam(const std::string& key, const std::string& defaultVal);
    bool GetRemoteBooleanParam(const std::string& key, bool defaultVal);
    int64_t GetRemoteLongParam(const std::string& key, int64_t defaultVal);
    double GetRemoteDoubleParam(const std::string& key, double defaultVal);
    void UpdateUserInfo(const std::string& nickname, const std::string& phone,
                        std::function<void(bool, const std::string&)> done);
};

}  // namespace mortwake
