#pragma once
// What codecs read in: the place inside the file for errors, and the resolution of paths, assets and bindings.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/method_binding.h"
#include "engine/core/object.h"
#include "engine/core/value.h"

namespace mortwake {

struct MethodInfo;

/// A request to fill a `Ref` from an object path. The reader may resolve it at once or after the whole file is
/// read, but before the object that holds the field moves, and in the order of the requests.
struct RefRequest {
    std::string path;
    const std::type_info* type = nullptr;  ///< The referenced type, which may be an interface.
    std::function<bool(Object*)> accepts;  ///< Whether an object is of that type.
    std::function<void(Object*)> assign;   ///< Stores one accepted object.
    bool many = false;                     ///< In a list: a pattern may name several objects, each assigned.
};

/// A request to bind an Event entry. `bind` returns an empty string on success, or why the method does not fit.
struct MethodRequest {
    MethodBinding binding;
    std::vector<ValueKind> eventArguments;  ///< What the event passes when the binding gives no arguments.
    std::function<std::string(Object* target, const MethodInfo& method, std::vector<Value> arguments)> bind;
};

/// What a codec reads in: collects errors with the place inside the file, and resolves object paths, assets and
/// method bindings. This base resolves none of them and reports each as an error; the scene layer implements them.
class ReadContext {
public:
    explicit ReadContext(std::string file = {}) : file_(std::move(file)) {}
    virtual ~ReadContext() = default;

    /// Records an error at the current place: "file: place: what".
    void Error(std::string_view what);
    const std::vector<std::string>& Errors() const { return errors_; }
    bool Ok() const { return errors_.empty(); }
    /// Writes each error to the log and forgets it.
    void LogErrors();
    const std::string& File() const { return file_; }
    /// The current place, such as `children/Ok/Button/onClick[1]`.
    std::string Place() const;

    /// Enters a member or an element for as long as it lives, so that errors name the place.
    class Step {
    public:
        Step(ReadContext& context, std::string_view key);
        Step(ReadContext& context, size_t index);
        ~Step();
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        ReadContext& context_;
    };

    virtual void ResolveRef(RefRequest request);
    /// An asset of the given type from a path (a string) or an inline definition (an object), or nullptr.
    virtual std::shared_ptr<void> LoadAsset(const Json& value, std::type_index type);
    virtual void ResolveMethod(MethodRequest request);

private:
    std::string file_;
    std::vector<std::string> place_;
    std::vector<std::string> errors_;
};

}  // namespace mortwake
