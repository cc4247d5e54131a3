#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/text.h"

namespace mortwake {

/// The in-house logger: formats its values into one line, with a time stamp, and writes it to the engine's log and
/// to the tool view. A first value with a "{0}" is a format for the others; otherwise every value is listed.
class DrevoLog {
public:
    /// Line levels, as the engine's log numbers them.
    static constexpr int kError = 0, kWarning = 2, kPlain = 3;
    /// More values than this are always listed.
    static constexpr size_t kMaxFormatValues = 10;

    template <typename... Values>
    static void Log(const Values&... values) {
        PrintLog(kPlain, {Render(values)...});
    }
    template <typename... Values>
    static void Print(const Values&... values) {
        PrintLog(kPlain, {Render(values)...});
    }
    template <typename... Values>
    static void Error(const Values&... values) {
        PrintLog(kError, {Render(values)...});
    }
    static void Open() { isOpen_ = true; }
    static void Close() { isOpen_ = false; }
    static bool IsOpen() { return isOpen_; }
    static void SetHasTime(bool hasTime) { hasTime_ = hasTime; }

    /// The line for already rendered values, without the time stamp; empty when nothing would be written.
    static std::string Compose(const std::vector<std::string>& values);
    static void PrintLog(int level, const std::vector<std::string>& values);

    // How a value reads in a line: nothing as "Null", lists as "[a,b]".
    static std::string Render(std::nullptr_t) { return "Null"; }
    static std::string Render(const char* value) { return value ? std::string(value) : "Null"; }
    template <typename T>
    static std::string Render(const T* value) {
        return value ? Render(*value) : "Null";
    }
    template <typename T>
    static std::string Render(const std::optional<T>& value) {
        return value ? Render(*value) : "Null";
    }
    template <typename T>
    static std::string Render(const std::vector<T>& list) {
        std::string text = "[";
        for (size_t i = 0; i < list.size(); ++i) text += (i ? "," : "") + Render(list[i]);
        return text + "]";
    }
    template <typename T>
    static std::string Render(const T& value) {
        return text::ToText(value);
    }

private:
    static inline bool isOpen_ = true;
    static inline bool hasTime_ = true;
};

}  // namespace mortwake
