#pragma once

#include <string>
#include <vector>

#include "app/inhouse/drevo_log.h"

namespace mortwake {

/// The game's own log facade: its messages pass through it and stay silent.
class DebugDarove {
public:
    template <typename... Values>
    static void Log(const Values&...) {}
    template <typename... Values>
    static void LogError(const Values&...) {}
    template <typename... Values>
    static void LogWarning(const Values&...) {}
    /// The values' texts joined by line breaks, "Null" for a missing one.
    template <typename... Values>
    static std::string parseContent(const Values&... values) {
        return Join({DrevoLog::Render(values)...});
    }

private:
    static std::string Join(const std::vector<std::string>& texts);
};

}  // namespace mortwake
