/*
 * Sends log lines to one shared spdlog logger on standard error and counts error lines in an
 * atomic, so threads can log concurrently.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>

namespace mortwake::log {
namespace {

// Created on first use; C++ runs the initializer once even when threads race.
spdlog::logger& Logger() {
    static auto logger = [] {
        auto made = spdlog::stderr_color_mt("mortwake");
        made->set_pattern("%^%L%$ %v");
        return made;
    }();
    return *logger;
}

spdlog::level::level_enum ToSpdlog(Level level) {
    switch (level) {
        case Level::Debug: return spdlog::level::debug;
        case Level::Info: return spdlog::level::info;
        case Level::Warning: return spdlog::level::warn;
        case Level::Error: return spdlog::level::err;
    }
    return spdlog::level::err;
}

// Sound and loading threads log too.
std::atomic<int> errors{0};

}  // namespace

void Write(Level level, std::string_view text) {
    // Counted before the logger applies its level.
    if (level == Level::Error) errors.fetch_add(1, std::memory_order_relaxed);
    // Passing the text as an argument keeps braces in it from being parsed as a format.
    Logger().log(ToSpdlog(level), "{}", text);
}

void SetMinimumLevel(Level level) {
    Logger().set_level(ToSpdlog(level));
}

int ErrorCount() {
    return errors.load(std::memory_order_relaxed);
}

void ResetErrorCount() {
    errors.store(0, std::memory_order_relaxed);
}

}  // namespace mortwake::log
