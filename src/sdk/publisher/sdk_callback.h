#pragma once
// What the publisher SDK tells the game and asks of it.

#include <optional>
#include <string>
#include <vector>

namespace mortwake {

/// The kind of a server reward.
enum class GRewardType {
    添加物品 = 0,
    升级物品 = 1,
    解锁到指定关卡 = 2,
    解锁后面关卡 = 3,
    开启全关卡 = 4,
    消耗物品 = 5,
    类型未知 = 6,
};

/// A reward or deduction sent by the server.
struct GRewardItem {
    int itemId = 0;
    int count = 0;
    int typeId = 0;
    GRewardType type = GRewardType::添加物品;

    /// "kind_item_count"; a part that is no number reads as -1. Nothing for fewer than three parts.
    static std::optional<GRewardItem> Parse(const std::string& text);
    /// Every entry of a JSON list of reward texts that parses; malformed entries are skipped.
    static std::vector<GRewardItem> ParseList(const std::vector<std::string>& texts);
};

/// The game's side of the publisher SDK, handed to KRVSDK::Init.
class SDKCallback {
public:
    virtual ~SDKCallback() = default;
    virtual void OnMailCountChanged(int count) = 0;
    virtual void UseUIMode(int modeId) = 0;
    virtual void OnGotServerData(const std::string& data, const std::vector<GRewardItem>& items) = 0;
    virtual std::string GetUserData() = 0;
    virtual void JumpPage(const std::string& data) = 0;
    virtual int GetMaxScore() = 0;
    virtual int GetGameLevel(bool isMax) = 0;
    virtual void ShowTips(const std::string& tip) = 0;
};

/// The callback used when the game gives none: it logs each event.
class DefaultSDKCallback : public SDKCallback {
public:
    void OnMailCountChanged(int count) override;
    void UseUIMode(int modeId) override;
    void OnGotServerData(const std::string& data, const std::vector<GRewardItem>& items) override;
    std::string GetUserData() override { return ""; }
    void JumpPage(const std::string& data) override;
    int GetMaxScore() override { return 1; }
    int GetGameLevel(bool) override { return 1; }
    void ShowTips(const std::string& tip) override;
};

}  // namespace mortwake
