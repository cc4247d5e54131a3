/*
 * Keeps progress in the preference store as integers and text, with records as JSON and times in
 * their text form. Each access looks the store up again through Store, so without an open store
 * writes are dropped with a log line, and reads give the fallback or an empty text, which the
 * loaders treat as absent.
 */
#include "data/data_encryption_manager.h"

#include "data/recorder_keys.h"
#include "engine/core/log.h"
#include "engine/platform/preferences.h"

namespace mortwake {
namespace {

constexpr std::string_view kFirstSuffix = "First";
constexpr std::string_view kTimePrefix = "TIME_DATA";

// Cuts off the part of a second, so a fallback has the same precision as a time read back from its
// saved text: 12:00:05.7 becomes 12:00:05.
DateTime ToTheSecond(const DateTime& time) {
    return time.AddTicks(-(time.Ticks() % DateTime::kTicksPerSecond));
}

Preferences* Store() {
    Preferences* store = Preferences::Current();
    if (!store) log::Error("no preference store is open; progress is not kept");
    return store;
}

}  // namespace

// No separator stands between the two parts, so family "A1" with id 2 and family "A" with id 12
// both give "A12".
std::string DataEncryptionManager::RowKey(std::string_view family, int64_t id) {
    return fmt::format("{}{}", family, id);
}

void DataEncryptionManager::SetText(std::string_view key, std::string_view text) {
    if (Preferences* store = Store()) store->SetText(key, text);
}

std::string DataEncryptionManager::GetText(std::string_view key) {
    Preferences* store = Store();
    return store ? store->GetText(key) : std::string();
}

void DataEncryptionManager::SetEnergy(int points) {
    SetInt(PlayerRecorderKey::PLAYER_ENERGY_DATA, points);
}

int DataEncryptionManager::LoadEnergy(int fallback) {
    return GetInt(PlayerRecorderKey::PLAYER_ENERGY_DATA, fallback);
}

void DataEncryptionManager::SetInt(std::string_view key, int value) {
    if (Preferences* store = Store()) store->SetInt(key, value);
}

int DataEncryptionManager::GetInt(std::string_view key, int fallback) {
    Preferences* store = Store();
    return store ? store->GetInt(key, fallback) : fallback;
}

void DataEncryptionManager::SaveInitFirst(std::string_view key) {
    SetInt(fmt::format("{}{}", key, kFirstSuffix), 1);
}

// An absent flag reads as 0 and so counts as first; without a store every call gives true.
bool DataEncryptionManager::LoadInitFirst(std::string_view key) {
    return GetInt(fmt::format("{}{}", key, kFirstSuffix), 0) == 0;
}

void DataEncryptionManager::SaveTime(std::string_view key, const DateTime& time) {
    if (key.empty()) return;
    SetText(fmt::format("{}{}", kTimePrefix, key), time.ToText());
}

DateTime DataEncryptionManager::LoadTime(std::string_view key, const DateTime& fallback) {
    if (key.empty()) return DateTime::Min();
    std::string text = GetText(fmt::format("{}{}", kTimePrefix, key));
    if (text.empty()) return ToTheSecond(fallback);
    if (auto parsed = DateTime::Parse(text)) return *parsed;
    log::Error("the saved date-time {}{} cannot be read and counts as absent: {}", kTimePrefix, key, text);
    return ToTheSecond(fallback);
}

void DataEncryptionManager::ReportDamaged(std::string_view key, std::string_view errors) {
    log::Error("the saved record {} cannot be read and counts as absent: {}", key,
               errors.empty() ? "not JSON" : errors);
}

}  // namespace mortwake
