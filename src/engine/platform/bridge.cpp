/*
 * Holds the installed native services and a queue of messages behind one mutex. Lookups copy the
 * services pointer under the lock and call through the copy after releasing it. Posted messages
 * wait in the queue until TakeMessages empties it.
 */
#include "engine/platform/bridge.h"

#include <mutex>
#include <utility>

namespace mortwake {
namespace {

struct BridgeState {
    std::mutex mutex;  // guards services and messages; never held while native code runs
    std::shared_ptr<BridgeServices> services;
    std::vector<BridgeMessage> messages;
};

BridgeState& State() {
    static BridgeState state;
    return state;
}

std::shared_ptr<BridgeServices> CurrentServices() {
    std::lock_guard guard(State().mutex);
    return State().services;
}

template <typename T>
T Expect(const BridgeValue& value, const char* kind) {
    // The held type must match exactly, with no conversion: an int32_t 3 read through AsLong
    // throws, and so does an empty value.
    if (const T* held = std::get_if<T>(&value)) return *held;
    throw BridgeError(std::string("the native side answered something other than ") + kind);
}

}  // namespace

void Bridge::SetServices(std::shared_ptr<BridgeServices> services) {
    std::lock_guard guard(State().mutex);
    State().services = std::move(services);
}

BridgeServices* Bridge::Services() {
    return CurrentServices().get();
}

std::shared_ptr<BridgeObject> Bridge::FindClass(std::string_view name) {
    // This copy keeps the services alive through the call even if SetServices replaces them
    // meanwhile, and native code may call Post without deadlock.
    auto services = CurrentServices();
    return services ? services->FindClass(name) : nullptr;
}

std::shared_ptr<BridgeObject> Bridge::Activity() {
    auto services = CurrentServices();
    return services ? services->Activity() : nullptr;
}

void Bridge::Post(BridgeMessage message) {
    std::lock_guard guard(State().mutex);
    State().messages.push_back(std::move(message));
}

std::vector<BridgeMessage> Bridge::TakeMessages() {
    std::lock_guard guard(State().mutex);
    // Swapping in an empty queue under the lock hands over each message once; later posts wait for
    // the next take.
    return std::exchange(State().messages, {});
}

bool Bridge::AsBool(const BridgeValue& value) {
    return Expect<bool>(value, "a boolean");
}

int32_t Bridge::AsInt(const BridgeValue& value) {
    return Expect<int32_t>(value, "a 32-bit integer");
}

int64_t Bridge::AsLong(const BridgeValue& value) {
    return Expect<int64_t>(value, "a 64-bit integer");
}

double Bridge::AsDouble(const BridgeValue& value) {
    return Expect<double>(value, "a double");
}

std::string Bridge::AsString(const BridgeValue& value) {
    return Expect<std::string>(value, "a string");
}

}  // namespace mortwake
