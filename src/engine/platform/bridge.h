#pragma once
// The door to a phone's native services: classes found by name, calls by method name, and messages back.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mortwake {

class BridgeObject;

/// One argument or result of a bridge call. The alternatives stay apart: a 32-bit int is not a 64-bit one.
using BridgeValue =
    std::variant<std::monostate, bool, int32_t, int64_t, double, std::string, std::shared_ptr<BridgeObject>>;

/// What the native side raises: an unknown method, wrong arguments, or its own failure. Callers may catch it.
class BridgeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A native object, a class (whose calls are static) or a proxy that the game hands to the native side. Method
/// names are matched exactly, case included.
class BridgeObject {
public:
    virtual ~BridgeObject() = default;
    /// Calls `method`; throws BridgeError when there is no such method or the arguments do not fit it.
    virtual BridgeValue Call(std::string_view method, std::span<const BridgeValue> arguments) = 0;
};

/// A message the native side sends to the scene object of that name: `method` is called with `text`.
struct BridgeMessage {
    std::string object;
    std::string method;
    std::string text;
};

/// The native services behind the bridge; the program installs one (or none, when there is no native side).
class BridgeServices {
public:
    virtual ~BridgeServices() = default;
    /// The class of that name, or null when the native side has none.
    virtual std::shared_ptr<BridgeObject> FindClass(std::string_view name) = 0;
    /// The current activity, which answers "getDir"(name, mode) with a folder path; null when there is none.
    virtual std::shared_ptr<BridgeObject> Activity() = 0;
};

/// Finds native classes and carries their messages to the main thread. Messages posted from any thread are
/// delivered in order at the start of a later frame, never inside the call that posted them.
class Bridge {
public:
    static void SetServices(std::shared_ptr<BridgeServices> services);
    static BridgeServices* Services();
    /// The class, or null (with no log) when there are no services or the class is missing.
    static std::shared_ptr<BridgeObject> FindClass(std::string_view name);
    static std::shared_ptr<BridgeObject> Activity();

    /// Calls a static method of `type`, turning the arguments into bridge values.
    template <typename... Args>
    static BridgeValue CallStatic(BridgeObject& type, std::string_view method, Args&&... args) {
        std::vector<BridgeValue> values{ToValue(std::forward<Args>(args))...};
        return type.Call(method, values);
    }
    /// Text stays text, never a boolean.
    static BridgeValue ToValue(const char* text) { return std::string(text); }
    template <typename T>
    static BridgeValue ToValue(T&& value) {
        return BridgeValue(std::forward<T>(value));
    }

    /// Queues a message; safe from any thread.
    static void Post(BridgeMessage message);
    /// Takes every queued message, oldest first.
    static std::vector<BridgeMessage> TakeMessages();

    /// Readers of results: the value if it has that kind, else throws BridgeError.
    static bool AsBool(const BridgeValue& value);
    static int32_t AsInt(const BridgeValue& value);
    static int64_t AsLong(const BridgeValue& value);
    static double AsDouble(const BridgeValue& value);
    static std::string AsString(const BridgeValue& value);
};

}  // namespace mortwake
