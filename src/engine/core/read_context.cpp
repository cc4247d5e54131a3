/*
 * Collects reading errors, each prefixed with the file and the steps that led to it. Steps push
 * onto `place_` when entered and pop when left; `Error` turns that stack into text at once, so a
 * message keeps its place after the steps are gone.
 */
#include "engine/core/read_context.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace mortwake {

void ReadContext::Error(std::string_view what) {
    std::string line;
    if (!file_.empty()) line += file_ + ": ";
    std::string place = Place();
    if (!place.empty()) line += place + ": ";
    line += what;
    errors_.push_back(std::move(line));
}

void ReadContext::LogErrors() {
    for (const std::string& error : errors_) log::Error("{}", error);
    errors_.clear();
}

std::string ReadContext::Place() const {
    std::string place;
    for (const std::string& step : place_) {
        // Indexes attach without a slash: `onClick` then `[1]` gives `onClick[1]`.
        if (!place.empty() && step.front() != '[') place += '/';
        place += step;
    }
    return place;
}

ReadContext::Step::Step(ReadContext& context, std::string_view key) : context_(context) {
    // An empty key is stored as two quotes, since `Place` reads the front of each step.
    context_.place_.emplace_back(key.empty() ? std::string("\"\"") : std::string(key));
}

ReadContext::Step::Step(ReadContext& context, size_t index) : context_(context) {
    context_.place_.push_back("[" + std::to_string(index) + "]");
}

ReadContext::Step::~Step() {
    // Removes whichever step is last, so steps must end in reverse order of entry.
    context_.place_.pop_back();
}

void ReadContext::ResolveRef(RefRequest request) {
    Error(fmt::format("cannot resolve the object path '{}' here", request.path));
}

std::shared_ptr<void> ReadContext::LoadAsset(const Json& value, std::type_index type) {
    Error(fmt::format("cannot load a {} here from {}", type.name(), value.Dump()));
    return nullptr;
}

void ReadContext::ResolveMethod(MethodRequest request) {
    Error(fmt::format("cannot bind the method '{}' here", request.binding.method));
}

}  // namespace mortwake
