/*
 * Fetches the advert configuration and fills the advert pools from it. LoadADConfig asks the
 * platform, and OnAnswer takes the reply, else the cached one, else the built-in default, else
 * retries after a wait. ParseADConfig stores the cover parameters and each pool's settings, has
 * ParseRecord turn the records into units, then sorts the pools and starts the loader. Both
 * OnAnswer and ParseADConfig catch standard exceptions and log them.
 */
#include "sdk/adverts/ad_config.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "sdk/adverts/ad_handler.h"
#include "sdk/adverts/ad_json.h"
#include "sdk/adverts/ad_loader.h"
#include "sdk/adverts/ad_log.h"
#include "sdk/adverts/ad_platform.h"
#include "sdk/adverts/ad_pools.h"
#include "sdk/adverts/ad_store.h"

namespace mortwake {
namespace {

// Counts requests since the program started and is never reset, so retries and outside calls share
// one limit.
int requests = 0;

void ConfigLog(const std::string& message) {
    PlatManager::CurrentPlat().SendLTLog("AdConfig", AdType::Null, 0, message, "");
}

bool IsConfigObject(const std::string& text) {
    std::optional<Json> json = Json::Parse(text);
    return json && json->IsObject();
}

// One "ad_detail" record, or nothing (with its log line) when it is skipped. Throws on a kind that is no number.
AdUnit ParseRecord(const Json& entry, size_t index) {
    if (entry.IsNull()) throw std::runtime_error("ad_detail entry " + std::to_string(index) + " is null");
    std::string record = AdJson::TextOf(entry);
    AdLog::LogI("解析: " + record);
    if (record.empty()) {
        AdLog::LogI("广告详情为空: " + std::to_string(index));
        return nullptr;
    }
    if (record.find('|') == std::string::npos) {
        AdLog::LogI("广告详情格式不正确: " + record);
        return nullptr;
    }
    std::vector<std::string> fields = text::Split(record, "|");
    // Fields 0 to 6 are read below: platform, app id, app key, unit id, kind, limit and eCPM. The
    // tail "|1|5|2.5" means kind 1, limit 5 and eCPM 2.5; further fields are ignored.
    if (fields.size() < AdConfig::kRecordFields) {
        AdLog::LogI("广告详情格式不正确: " + record + ", 分割长度小于[7]");
        return nullptr;
    }
    auto field = [&](size_t i) { return std::string(text::Trim(fields.at(i))); };
    if (field(0).empty()) {
        AdLog::LogI("平台名称不能为空字符");
        return nullptr;
    }
    std::optional<int> kindNumber = text::ParseInt(fields.at(4));
    // Unlike the skips around it, this throws, which leaves ParseADConfig before Sort and
    // StartInit.
    if (!kindNumber) throw std::runtime_error("the kind " + fields.at(4) + " is not a whole number");
    if (*kindNumber == -1) {
        AdLog::LogI("指定广告类型不正确： " + fields.at(4));
        return nullptr;
    }
    AdType kind = AdTypeFromNumber(*kindNumber);
    if (!PlatManager::CurrentPlat().HasAdType(field(0), kind)) {
        AdLog::LogI("没有实现的广告： [" + field(0) + ", " + AdTypeName(kind) + "]");
        return nullptr;
    }
    auto unit = std::make_shared<AdDetail>();
    unit->mAdPlat = field(0);
    unit->mAdAppID = field(1);
    unit->mAdAppKey = field(2);
    unit->mAdUnitID = field(3);
    unit->mAdUnitType = kind;
    // An unreadable limit or eCPM becomes 0 and doesn't reject the record.
    unit->mAdUnitLimit = text::ParseInt(fields.at(5)).value_or(0);
    unit->mAdUnitECPM = text::ParseFloat(fields.at(6)).value_or(0);
    // Comes after the fields are filled because the check takes the whole unit.
    if (!AdCounters::IsPushItemHasPlayTimeToday(*unit)) {
        AdLog::LogI(unit->ToString() + "   ==>已经没有播放的次数了, 不添加到缓存池");
        return nullptr;
    }
    return unit;
}

}  // namespace

int AdConfig::RequestCount() {
    return requests;
}

void AdConfig::LoadADConfig() {
    if (requests >= kMaxRequests) {
        AdLog::LogI("广告配置重复请求3次， 不再重复请求");
        ConfigLog("empty");
        return;
    }
    ++requests;
    AdLog::LogI("开始加载广告配置");
    PlatManager::CurrentPlat().GetAdConfig([](const std::string& text) { OnAnswer(text); });
}

void AdConfig::OnAnswer(const std::string& answer) {
    try {
        std::string text = answer;
        AdLog::LogI("从服务器获取到广告配置数据: " + text);
        // Only an empty reply turns to the cache, and only an empty cache to the default.
        if (text.empty()) {
            text = DataHelper::GetString(kCacheKey, "");
            AdLog::LogI("缓存中读取到配置:" + text);
        } else if (IsConfigObject(text)) {
            // Only an object may replace the last good answer: an error page must not.
            DataHelper::SetString(kCacheKey, text);
        }
        if (text.empty()) {
            text = PlatManager::CurrentPlat().GetDefaultAdConfig();
            AdLog::LogI("本地默认配置:" + text);
        }
        if (text.empty()) {
            AdLog::LogI("没有获取到广告控制参数， 间隔30秒重新请求");
            // The timer only posts the retry to the main thread; LoadADConfig ends the chain once
            // the request limit is reached.
            GHandler::WaitForMillSeconds(kRetryMilliseconds,
                                         [] { AdHandler::ExecuteOnMainThread([] { LoadADConfig(); }); });
            return;
        }
        std::optional<Json> json = Json::Parse(text);
        // A missing status counts as 0, so a config is used only when it says 1.
        if (json && json->IsObject() && AdJson::OptInt(*json, "status", 0) == 1) ParseADConfig(*json);
    } catch (const std::exception& error) {
        log::Error("{}", error.what());
        ConfigLog(std::string("e1:") + error.what());
    }
}

// Catches its own errors, so the "e2" log line belongs to this step and "e1" to the choice of text
// before it.
void AdConfig::ParseADConfig(const Json& config) {
    try {
        if (const Json* covers = AdJson::OptArray(config, "coverParam")) {
            for (const Json& cover : covers->Elements()) {
                if (cover.IsObject()) PushDataManager::AddConvertItem(AdCoverParam::Parse(cover));
            }
        }
        const Json* data = AdJson::OptArray(config, "data");
        // The cover parameters above are already stored, but without pools neither Sort nor
        // StartInit runs.
        if (!data || data->Empty()) return;
        for (const Json& pool : data->Elements()) {
            int poolNumber = pool.IsObject() ? AdJson::OptInt(pool, "pool_type", -1) : -1;
            // A missing type and an entry that is no object both read as -1, and only this pool is
            // skipped.
            if (poolNumber == -1) {
                AdLog::LogI("广告类型下发错误[" + AdJson::OptString(pool, "pool_type", "") + "]");
                continue;
            }
            const Json* details = AdJson::OptArray(pool, "ad_detail");
            if (!details) {
                AdLog::LogI("广告详情下发为空");
                continue;
            }
            std::string number = std::to_string(poolNumber);
            // Both settings are stored under the pool's number, such as retryTimes_2 for pool 2,
            // and default to 3.
            DataHelper::SetInt("retryTimes_" + number, AdJson::OptInt(pool, "retryTimes", 3));
            DataHelper::SetInt("batchSize_" + number, AdJson::OptInt(pool, "batchSize", 3));
            std::string posControl = AdJson::OptString(pool, "pos_control", "");
            std::vector<AdUnit> units;
            for (size_t i = 0; i < details->Size(); ++i) {
                if (AdUnit unit = ParseRecord(details->Elements().at(i), i)) units.push_back(unit);
            }
            // When the records were all skipped, the pool is still added with an empty list.
            PushDataManager::AddAdPoolDatas(AdTypeFromNumber(poolNumber), std::move(units), posControl);
        }
        // Sorting waits until the pools are all in, and the loader starts only after it.
        PushDataManager::Sort();
        AdLoader::StartInit();
    } catch (const std::exception& error) {
        AdLog::LogEFormat("解析广告配置报错: {0}", error.what());
        ConfigLog(std::string("e2:") + error.what());
    }
}

}  // namespace mortwake
