#pragma once
// Callbacks that compare equal to their twins and do nothing once their owner is gone.

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/ref.h"

namespace mortwake {

/// A callback. Made from an object and a method it equals every Action made from the same pair, so it can be
/// removed from a list; made from a lambda it names its owner and equals only its copies. With its owner
/// destroyed it does nothing. An owner of nullptr means the callback lives for the whole process.
template <typename... Args>
class Action {
public:
    Action() = default;

    template <typename Owner>
    Action(Owner* owner, void (Owner::*method)(Args...)) : Action(owner, Identity::Of(owner, method)) {
        call_ = [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); };
    }

    template <typename Owner, typename Function>
    requires std::is_invocable_v<Function&, Args...> &&
        (!std::is_member_function_pointer_v<Function>)Action(Owner* owner, Function function)
        : Action(owner, Identity::Unique()) {
        call_ = std::move(function);
    }

    /// A callback with no owner to outlive, for free functions and process-long systems.
    template <typename Function>
    requires std::is_invocable_v<Function&, Args...>
    static Action Static(Function function) { return Action(static_cast<Object*>(nullptr), std::move(function)); }

    /// True when it has a target that is still alive.
    explicit operator bool() const { return call_ && (!owned_ || life_->alive); }

    /// Calls the target; does nothing when there is none. A fault inside is reported, not thrown.
    void operator()(Args... args) const {
        if (!*this) return;
        fault::Guard("callback", [&] { call_(args...); });
    }

    bool operator==(const Action& other) const { return identity_ == other.identity_; }

    /// The callable when it is an F, as given to the constructor; nullptr otherwise.
    template <typename F>
    const F* Target() const {
        return call_.template target<F>();
    }

private:
    struct Identity {
        const void* owner = nullptr;
        const std::type_info* type = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> method{};
        unsigned long long serial = 0;

        template <typename Owner, typename Method>
        static Identity Of(Owner* owner, Method method) {
            static_assert(sizeof(Method) <= sizeof(Identity::method));
            Identity identity{owner, &typeid(Method)};
            std::memcpy(identity.method.data(), &method, sizeof(Method));
            return identity;
        }
        static Identity Unique() {
            static unsigned long long next = 0;
            return Identity{nullptr, nullptr, {}, ++next};
        }
        bool operator==(const Identity& other) const {
            return owner == other.owner && type == other.type && method == other.method && serial == other.serial;
        }
    };

    template <typename Owner>
    Action(Owner* owner, Identity identity) : identity_(identity) {
        if (owner) {
            if (const Object* object = detail::AsObject(owner)) {
                life_ = object->Life();
                owned_ = true;
            }
        }
    }

    std::function<void(Args...)> call_;
    std::shared_ptr<const detail::Life> life_;
    bool owned_ = false;
    Identity identity_;
};

/// An ordered list of callbacks. Callbacks may add or remove entries while it is being invoked: each pass walks
/// the list by index, so an entry removed before its turn is skipped and one added during the pass also runs.
template <typename... Args>
class Event {
public:
    void Add(Action<Args...> action) { actions_.push_back(std::move(action)); }
    /// Adds the callback unless an equal one is already listed.
    void AddOnce(Action<Args...> action) {
        if (!Contains(action)) Add(std::move(action));
    }
    /// Removes the first equal callback. Returns whether there was one.
    bool Remove(const Action<Args...>& action) {
        for (auto it = actions_.begin(); it != actions_.end(); ++it) {
            if (*it == action) {
                actions_.erase(it);
                return true;
            }
        }
        return false;
    }
    bool Contains(const Action<Args...>& action) const {
        for (const auto& listed : actions_) {
            if (listed == action) return true;
        }
        return false;
    }
    void Clear() { actions_.clear(); }
    bool Empty() const { return actions_.empty(); }
    size_t Size() const { return actions_.size(); }
    const std::vector<Action<Args...>>& Actions() const { return actions_; }

    void Invoke(Args... args) const {
        for (size_t i = 0; i < actions_.size(); ++i) {
            Action<Args...> action = actions_[i];
            action(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    std::vector<Action<Args...>> actions_;
};

}  // namespace mortwake
