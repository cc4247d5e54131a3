#pragma once
// The one log of the process. Lines go to standard error and, once a folder is set, to a file there.

#include <fmt/format.h>

#include <string_view>

namespace mortwake::log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view text);
void SetMinimumLevel(Level level);

/// Error lines written since the start or the last reset, so that a check can tell that something went wrong
/// although the call that logged it returned a result.
int ErrorCount();
void ResetErrorCount();

template <typename... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace mortwake::log
