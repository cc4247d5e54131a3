#pragma once
// The advert module's switchable log output.

#include <string>
#include <string_view>

#include "engine/core/text.h"

namespace mortwake {

/// The advert module's log. Both switches stay off in the game, so only LogEFormat lines appear: the module's
/// format lines bypass the switch, as its reports of broken configuration must always be seen.
class AdLog {
public:
    static inline bool openLog = false;
    static inline bool useSDKLog = false;  ///< through the native advert class instead of the engine's log

    static void LogI(std::string_view message);
    static void LogE(std::string_view message);
    /// "{0}", "{1}"... replaced by the arguments' texts.
    template <typename... Args>
    static void LogIFormat(std::string_view format, const Args&... args) {
        if (openLog) LogI(text::Format(format, args...));
    }
    template <typename... Args>
    static void LogEFormat(std::string_view format, const Args&... args) {
        Emit(text::Format(format, args...), true);
    }

private:
    static void Emit(const std::string& message, bool error);
};

/// Tracing hooks of the advert module; they do nothing.
class TestLog {
public:
    static void OnMethodStart(std::string_view, std::string_view) {}
    static void OnMethodEnd(std::string_view, std::string_view) {}
    static void OnLoop(std::string_view, std::string_view) {}
};

}  // namespace mortwake
