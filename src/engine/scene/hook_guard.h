#pragma once
// Fault containment around the hooks the frame loop calls.

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/fault.h"

namespace mortwake::detail {

/// Runs `work` for `where` (an object or a component with a Path()); a fault is reported with that path and the
/// hook's name. The path is only built when there is a fault. Returns whether the work finished.
template <typename Owner, typename Work>
bool GuardHook(const Owner& where, std::string_view hook, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        fault::Report(where.Path() + " " + std::string(hook), error.what());
    } catch (...) {
        fault::Report(where.Path() + " " + std::string(hook), "unknown exception");
    }
    return false;
}

}  // namespace mortwake::detail
