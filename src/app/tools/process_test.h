#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/singleton.h"
#include "engine/core/describe.h"
#include "engine/core/json.h"

namespace mortwake {

/// A record the developers' test bench saves and reads back.
struct Student {
    int ID = 0;
    std::string Time;  ///< A date-time as its text.
};

/// A developers' test bench: saves a record, reads it back, and keeps records as byte texts in the preferences.
class ProcessTest : public Singleton<ProcessTest> {
public:
    static constexpr const char* kPrefix = "DATA_";

    /// The record's bytes, written in decimal and joined by "-", under "DATA_" + key.
    template <typename T>
    static void SerializeToBinary(std::string_view key, const T& obj) {
        const std::string text = Describe::ToJson(obj).Dump();
        SaveBytes(key, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    }
    /// The record of type T saved under key; nothing when absent or when the bytes do not make a T (logged).
    /// Only a T is ever built from them, whatever they say.
    template <typename T>
    static std::optional<T> DeserializeWithBinary(std::string_view key) {
        auto bytes = LoadBytes(key);
        if (!bytes) return std::nullopt;
        auto json = Json::Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
        T read;
        std::string errors;
        if (!json || !Describe::FromJson(*json, read, &errors)) {
            Report(key);
            return std::nullopt;
        }
        return read;
    }
    static std::string ConvertToString(std::span<const uint8_t> bytes);
    /// Nothing when a piece is not a number from 0 to 255.
    static std::optional<std::vector<uint8_t>> StringToByte(std::string_view text);

protected:
    void OnEnable() override;

private:
    static void SaveBytes(std::string_view key, std::span<const uint8_t> bytes);
    static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view key);
    static void Report(std::string_view key);
};

/// A node of a binary tree, for the developers' exercises.
struct TreeNode {
    int val = 0;
    TreeNode* left = nullptr;
    TreeNode* right = nullptr;
    explicit TreeNode(int value) : val(value) {}
};

}  // namespace mortwake
