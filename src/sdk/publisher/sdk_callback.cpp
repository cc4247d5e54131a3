/*
 * Turns reward texts from the server into typed items and supplies a default callback that just
 * logs. Parse splits a text and derives the reward type from its first two numbers, and ParseList
 * applies it to a list, keeping the order of the entries that parse.
 */
#include "sdk/publisher/sdk_callback.h"

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace mortwake {

std::optional<GRewardItem> GRewardItem::Parse(const std::string& text) {
    std::vector<std::string> parts = text::Split(text, "_");
    // Server text with too few parts names no reward; indexing it would read past the end.
    if (parts.size() < 3) return std::nullopt;
    auto number = [&](size_t i) { return text::ParseInt(parts.at(i)).value_or(-1); };
    GRewardItem item;
    item.typeId = number(0);
    item.itemId = number(1);
    item.count = number(2);
    switch (item.typeId) {
        case 1: item.type = GRewardType::添加物品; break;
        case 2: item.type = GRewardType::升级物品; break;
        case 3:
            // For kind 3 the item number picks the unlock type as 3 minus itemId: "3_1_5" gives
            // 解锁到指定关卡 (2), "3_0_5" gives 解锁后面关卡 (3) and "3_-1_5" gives 开启全关卡 (4). The range check
            // keeps the cast within these three.
            item.type = (item.itemId >= -1 && item.itemId <= 1) ? static_cast<GRewardType>(3 - item.itemId)
                                                                : GRewardType::添加物品;
            break;
        // An unknown or unreadable kind still yields an item, so callers must check for 类型未知.
        default: item.type = GRewardType::类型未知; break;
    }
    return item;
}

std::vector<GRewardItem> GRewardItem::ParseList(const std::vector<std::string>& texts) {
    std::vector<GRewardItem> items;
    for (const std::string& text : texts) {
        if (auto item = Parse(text)) items.push_back(*item);
    }
    return items;
}

void DefaultSDKCallback::OnMailCountChanged(int count) {
    log::Info("OnMailCountChanged:{}", count);
}

void DefaultSDKCallback::UseUIMode(int modeId) {
    log::Info("UseUIMode:{}", modeId);
}

void DefaultSDKCallback::OnGotServerData(const std::string& data, const std::vector<GRewardItem>&) {
    log::Info("OnGotServerData:{}", data);
}

void DefaultSDKCallback::JumpPage(const std::string& data) {
    log::Info("JumpPage:{}", data);
}

void DefaultSDKCallback::ShowTips(const std::string& tip) {
    log::Info("ShowTips:{}", tip);
}

}  // namespace mortwake
