/*
 * Declares two layers of the promotion service and the values they share. IPush is the contract
 * for one platform, with PushGP backed by a native class and PushEditor giving fixed answers. Push
 * is a separate class that does not derive from IPush; it works through the advert module and
 * reaches an IPush for start-up and ShowNative2. U3DAdResultCallback links PushGP's native calls
 * back to C++: the text of each message is parsed and handed on through OnResultEvt.
 */
#pragma once
// The publisher's promotion service: adverts through the advert module.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "sdk/publisher/game_show_data.h"

namespace mortwake {

// The forward declaration is enough because PushGP holds the object through a shared_ptr, which
// accepts an incomplete type as a member.
class BridgeObject;

/// The kind of an advert answer.
enum class PushType { AD = 0, Video = 1, KRVWall = 3 };

/// The reason of an advert answer.
enum class AdPlayResultCode {
    // Comes with result true, both for an ordinary success and for a wall reward.
    成功 = 0,
    // Also comes with result true, so code that reads just the flag counts it as a success.
    VIP跳过 = 1,
    // The one failure whose number is taken from the message; the other failures carry 0.
    CD = 2,
    上限 = 3,
    其他广告播放中 = 4,
    无数据 = 5,
    跳过 = 6,
    // The general failure code: used for OnFail, for a missing native class and for a false answer
    // from the advert module.
    未知 = 7
};

using AdResultCallback = std::function<void(bool, PushType, AdPlayResultCode, int)>;
using PromotionCallback = std::function<void(const std::optional<std::vector<GameShowData>>&)>;

/// One platform's promotion class.
class IPush {
public:
    virtual ~IPush() = default;
    // Optional hook, called from Push::Init after the advert module has been started. Neither
    // class below overrides it.
    virtual void InitModule() {}
    // The callback receives nullopt when no data could be asked for, so implementers and callers
    // must treat that apart from an empty list.
    virtual void GetGamePromotionData(bool isOnlyOne, int position, PromotionCallback onGotDatas) = 0;
    virtual void SendGamePromotionLog(int position, int adId) = 0;
    virtual void CallPushEvent(const GameShowData& data, int position) = 0;
    virtual void SetIsVIP(bool vip) = 0;
    virtual void ShowAdAndVideo(int position, AdResultCallback callback) = 0;
    virtual void ShowBanner(int position, const std::string& bgColor, bool bottom,
                            std::function<void(bool)> callback) = 0;
    virtual int GetBannerHeight() = 0;
    virtual bool HasAdType(int type) = 0;
    // Takes the kind as a plain int, while Push::CanPlayToday takes a PushType.
    virtual bool CanPlayToday(int position, int type) = 0;
    virtual void IsVideoReady(std::function<void(bool)> callback) = 0;
    virtual void IsAdReady(int position, std::function<void(bool)> callback) = 0;
    virtual void ShowNative(int position, int x, int y, int height, std::function<void(bool)> callback,
                            int bgColor) = 0;
    // Not pure, so a platform class without this form need not define it. The default shows
    // nothing and drops the callback without calling it.
    virtual void ShowNative2(int, int, int, int, int, std::function<void(bool)>, int) {}
    virtual void HideNative() = 0;
    virtual void HideBanner() = 0;
    virtual bool HasBannerShow() = 0;
    virtual bool CanShowMoreGame() = 0;
    virtual void StartMoreGame() = 0;
    virtual bool CheckCanVideoShow(int position) = 0;
    virtual std::string GetVideoPosInfo() = 0;

    // Logs an error naming the method; it neither throws nor answers any callback, so the caller
    // still has to do that.
    static void PrintNotImpl(const std::string& method);
};

/// The device's promotion class; without it queries answer false, 0 or "" and shows never answer.
class PushGP : public IPush {
public:
    void GetGamePromotionData(bool isOnlyOne, int position, PromotionCallback onGotDatas) override;
    void SendGamePromotionLog(int position, int adId) override;
    void CallPushEvent(const GameShowData& data, int position) override;
    void SetIsVIP(bool vip) override;
    void ShowAdAndVideo(int position, AdResultCallback callback) override;
    void ShowBanner(int position, const std::string& bgColor, bool bottom, std::function<void(bool)> callback) override;
    int GetBannerHeight() override;
    // A fixed answer that does not consult the native class, so it is true even when that class is
    // missing.
    bool HasAdType(int) override { return true; }
    bool CanPlayToday(int position, int type) override;
    void IsVideoReady(std::function<void(bool)> callback) override;
    void IsAdReady(int position, std::function<void(bool)> callback) override;
    void ShowNative(int position, int x, int y, int height, std::function<void(bool)> callback, int bgColor) override;
    void HideNative() override;
    void HideBanner() override;
    bool HasBannerShow() override;
    bool CanShowMoreGame() override;
    void StartMoreGame() override;
    bool CheckCanVideoShow(int) override { return true; }
    std::string GetVideoPosInfo() override;

private:
    // Returns the cached native class or null; the pointer is valid as long as this object lives.
    BridgeObject* Java();
    /// Asks the native side whether an advert is ready; `receiver` answers "1" for yes. Errors answer no.
    template <typename... Args>
    void AskReady(const char* receiver, const char* method, std::function<void(bool)> callback, Args... args);
    // Null both before the first lookup and after a failed one; looked_ tells the two apart.
    std::shared_ptr<BridgeObject> java_;
    bool looked_ = false;
};

/// The editor's promotion class: everything succeeds, nothing is promoted.
class PushEditor : public IPush {
public:
    // The callback is dropped, so code run in the editor gets neither a list nor nullopt.
    void GetGamePromotionData(bool, int, PromotionCallback) override {}
    void SendGamePromotionLog(int, int) override {}
    void CallPushEvent(const GameShowData&, int) override {}
    void SetIsVIP(bool) override {}
    void ShowAdAndVideo(int position, AdResultCallback callback) override;
    // No banner and no answer; GetBannerHeight and HasBannerShow agree with this by giving 0 and
    // false.
    void ShowBanner(int, const std::string&, bool, std::function<void(bool)>) override {}
    int GetBannerHeight() override { return 0; }
    bool HasAdType(int) override { return true; }
    bool CanPlayToday(int, int) override { return true; }
    void IsVideoReady(std::function<void(bool)> callback) override;
    void IsAdReady(int, std::function<void(bool)> callback) override;
    void ShowNative(int, int, int, int, std::function<void(bool)>, int) override {}
    void HideNative() override {}
    void HideBanner() override {}
    bool HasBannerShow() override { return false; }
    // Answers true although StartMoreGame does nothing, so the entry can be seen in the editor but
    // leads nowhere.
    bool CanShowMoreGame() override { return true; }
    void StartMoreGame() override {}
    bool CheckCanVideoShow(int) override { return true; }
    std::string GetVideoPosInfo() override { return ""; }
};

/// A receiver of one promotion result; each message gives a result, a kind and a reason.
class U3DAdResultCallback : public Component {
public:
    // Set this before the receiver's name is given to the native side. The float is 0 except for
    // OnCD and OnKRVWallReward, which fill it from the second part of their text. While it is
    // empty, messages are logged and then dropped.
    std::function<void(bool, PushType, AdPlayResultCode, float)> OnResultEvt;

    void OnWake() override;
    // From here to OnLimit the text is the kind alone, as a number. The handlers differ just in
    // the flag and reason they pass to Raise.
    void OnSuccess(std::string text);
    void OnVIPSkip(std::string text);
    void OnFail(std::string text);
    void OnSkip(std::string text);
    void OnNoData(std::string text);
    void OnPlaying(std::string text);
    void OnLimit(std::string text);
    /// "type_seconds".
    void OnCD(std::string text);
    /// "type_amount".
    void OnKRVWallReward(std::string text);
    std::string toString();

private:
    // Logs the message name, parses the kind and raises OnResultEvt; a text that is not an integer
    // ends there.
    void Raise(const char* name, const std::string& text, bool result, AdPlayResultCode reason);
};

/// The facade's promotion object: hands adverts to the advert module and maps its answers.
class Push {
public:
    // Call it before the show and query methods, since it starts the advert module they rely on.
    // Push has no fields of its own.
    void Init();
    void ShowAdAndVideo(int position, AdResultCallback callback);
    void ShowFloatIcon(int position, const std::string& offsetX, const std::string& offsetY, AdResultCallback callback);
    void CloseFloatIcon();
    void ShowBanner(int position, const std::string& bgColor, bool bottom, std::function<void(bool)> callback);
    void HideBanner();
    bool HasBannerShow();
    int GetBannerHeight();
    bool CanPlayToday(int position, PushType type);
    void IsVideoReady(std::function<void(bool)> callback);
    void IsAdReady(int position, std::function<void(bool)> callback);
    bool CheckCanDisplayVideoEnter(int position);
    std::string GetVideoPosInfo();
    void SetIsVIP(bool vip);
    // Answers false without showing anything; the position, size and colour are ignored.
    void ShowNative(int position, int x, int y, int height, std::function<void(bool)> callback, int bgColor);
    void ShowNative2(int position, int x, int y, int width, int height, std::function<void(bool)> callback,
                     int bgColor);
    void GetGamePromotionData(bool isOnlyOne, int position, PromotionCallback onGotDatas);
    // This and the next four keep the shape of the promotion interface but do nothing;
    // CanShowMoreGame answers false to match the empty StartMoreGame.
    void SendGamePromotionLog(int, int) {}
    void CallPushEvent(const GameShowData&, int) {}
    void HideNative() {}
    void StartMoreGame() {}
    bool CanShowMoreGame() { return false; }
};

}  // namespace mortwake
