#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/core/describe.h"

namespace mortwake {

/// The save layer over the preference store: the saved part of each table row as JSON under a key family plus
/// the row id, single records, integers and first-time flags. Every call reaches the store at once; the store
/// commits a frame's writes together.
class DataEncryptionManager {
public:
    /// The record of row `id` under `family` (family "STAGE_DATA_KEY" and id 12 give the key STAGE_DATA_KEY12).
    template <typename T>
    static void SaveData(std::string_view family, int64_t id, const T& record) {
        SaveUniqueData(RowKey(family, id), record);
    }
    /// The stored record, or a new one with its defaults when the key is absent or cannot be read (logged).
    template <typename T>
    static T LoadData(std::string_view family, int64_t id) {
        return LoadUniqueData<T>(RowKey(family, id));
    }

    template <typename T>
    static void SaveUniqueData(std::string_view key, const T& record) {
        SetText(key, Describe::ToJson(record).Dump());
    }
    template <typename T>
    static T LoadUniqueData(std::string_view key);

    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int fallback = 0);

    /// Marks that the initial rows of `key`'s table were written.
    static void SaveInitFirst(std::string_view key);
    /// True until SaveInitFirst(key) was called on this save.
    static bool LoadInitFirst(std::string_view key);

    /// A date-time under "TIME_DATA" + key, to the second. An empty key saves nothing.
    static void SaveTime(std::string_view key, const DateTime& time);
    /// The saved date-time; `fallback` (to the second) when absent or unreadable (logged); the smallest date-time
    /// for an empty key.
    static DateTime LoadTime(std::string_view key, const DateTime& fallback);

    /// The energy points under "ENERGY_POINT"; `fallback` when absent.
    static void SetEnergy(int points);
    static int LoadEnergy(int fallback);

    static std::string RowKey(std::string_view family, int64_t id);

private:
    static void SetText(std::string_view key, std::string_view text);
    /// The stored text, or empty when absent.
    static std::string GetText(std::string_view key);
    static void ReportDamaged(std::string_view key, std::string_view errors);
};

template <typename T>
T DataEncryptionManager::LoadUniqueData(std::string_view key) {
    T record;
    std::string text = GetText(key);
    if (text.empty()) return record;
    auto json = Json::Parse(text);
    std::string errors;
    if (json && Describe::FromJson(*json, record, &errors)) return record;
    ReportDamaged(key, errors);
    return T();
}

}  // namespace mortwake
