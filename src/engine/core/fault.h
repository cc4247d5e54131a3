#pragma once
// Fault containment: an exception stops the callback it came from, is logged with its place, and is counted.

#include <exception>
#include <string_view>
#include <utility>

namespace mortwake::fault {

/// Logs the fault with `where` (an object path, a file, a routine) and counts it.
void Report(std::string_view where, std::string_view what);
/// The number of faults since start, or since the last Reset.
int Count();
void Reset();

/// Runs `work`, reporting any exception it throws. Returns whether it finished.
template <typename Work>
bool Guard(std::string_view where, Work&& work) {
    try {
        std::forward<Work>(work)();
        return true;
    } catch (const std::exception& error) {
        Report(where, error.what());
    } catch (...) {
        Report(where, "unknown exception");
    }
    return false;
}

}  // namespace mortwake::fault
