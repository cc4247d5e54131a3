#pragma once
// The publisher's promotion service: adverts through the advert module.

#include <functional>
#include <memory>
#include <string>

namespace mortwake {

class BridgeObject;

/// The kind of an advert answer.
enum class PushType { AD = 0, Video = 1, KRVWall = 3 };

/// The reason of an advert answer.
enum class AdPlayResultCode {
    成功 = 0,
    VIP跳过 = 1,
    CD = 2,
    上限 = 3,
    其他广告播放中 = 4,
    无数据 = 5,
    跳过 = 6,
    未知 = 7
};

using AdResultCallback = std::function<void(bool, PushType, AdPlayResultCode, int)>;

/// One platform's promotion class.
class IPush {
public:
    virtual ~IPush() = default;
    virtual void InitModule() {}
    virtual void SetIsVIP(bool vip) = 0;
    virtual void ShowAdAndVideo(int position, AdResultCallback callback) = 0;
    virtual bool CanPlayToday(int position, int type) = 0;
    virtual void IsVideoReady(std::function<void(bool)> callback) = 0;
    virtual void IsAdReady(int position, std::function<void(bool)> callback) = 0;
    virtual int GetBannerHeight() = 0;
};

/// The device's promotion class; without it readiness answers false and shows never answer.
class PushGP : public IPush {
public:
    void SetIsVIP(bool vip) override;
    void ShowAdAndVideo(int position, AdResultCallback callback) override;
    bool CanPlayToday(int position, int type) override;
    void IsVideoReady(std::function<void(bool)> callback) override;
    void IsAdReady(int position, std::function<void(bool)> callback) override;
    int GetBannerHeight() override;

private:
    BridgeObject* Java();
    std::shared_ptr<BridgeObject> java_;
    bool looked_ = false;
};

/// The editor's promotion class: everything succeeds.
class PushEditor : public IPush {
public:
    void SetIsVIP(bool) override {}
    void ShowAdAndVideo(int position, AdResultCallback callback) override;
    bool CanPlayToday(int, int) override { return true; }
    void IsVideoReady(std::function<void(bool)> callback) override;
    void IsAdReady(int, std::function<void(bool)> callback) override;
    int GetBannerHeight() override { return 0; }
};

/// The facade's promotion object: hands adverts to the advert module and maps its answers.
class Push {
public:
    void Init();
    void ShowAdAndVideo(int position, AdResultCallback callback);
    void ShowBanner(int position, const std::string& bgColor, bool bottom, std::function<void(bool)> callback);
    void HideBanner();
    bool HasBannerShow();
    int GetBannerHeight();
    bool CanPlayToday(int position, PushType type);
    void IsVideoReady(std::function<void(bool)> callback);
    void IsAdReady(int position, std::function<void(bool)> callback);
    bool CheckCanDisplayVideoEnter(int position);
    void SetIsVIP(bool vip);
};

}  // namespace mortwake
