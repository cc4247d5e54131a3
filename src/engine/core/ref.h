#pragma once
// Weak handles to objects, and to interfaces that objects implement.

#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/core/object.h"

namespace mortwake {

/// Thrown when code uses a Ref that is empty or whose object was destroyed.
class DeadReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace detail {
template <typename T>
const Object* AsObject(const T* pointer) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return pointer;
    } else if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<const Object*>(pointer);
    } else {
        return nullptr;  // a plain type is never an Object
    }
}
}  // namespace detail

/// A weak handle. It tests false once its object is destroyed; using it then throws DeadReference.
/// T may be an interface, provided the object behind it is an Object.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : pointer_(pointer) {
        if (const Object* object = pointer ? detail::AsObject(pointer) : nullptr) {
            life_ = object->Life();
            object_ = object;
        } else {
            pointer_ = nullptr;
        }
    }
    Ref(T& object) : Ref(&object) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : life_(other.life_), object_(other.object_), pointer_(other.pointer_) {}

    explicit operator bool() const { return pointer_ && life_->alive; }
    bool IsAlive() const { return static_cast<bool>(*this); }

    /// The object, or nullptr when there is none.
    T* TryGet() const { return *this ? pointer_ : nullptr; }
    T* Get() const {
        if (!*this) throw DeadReference(pointer_ ? "use of a destroyed object" : "use of an empty reference");
        return pointer_;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    /// The same object seen as U, or an empty Ref when it is not one.
    template <typename U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(TryGet()));
    }

    void Reset() { *this = Ref(); }

    /// Two Refs are equal when they were made from the same object, alive or not. The identity is kept from the
    /// making, so comparing never reads the object, whose memory may be gone.
    template <typename U>
    bool operator==(const Ref<U>& other) const {
        return object_ == other.object_;
    }
    bool operator==(std::nullptr_t) const { return !*this; }
    /// Identity of the object, for use as a key.
    const void* Key() const { return object_; }

private:
    template <typename U>
    friend class Ref;

    std::shared_ptr<const detail::Life> life_;
    const Object* object_ = nullptr;  ///< Where the object began, seen as an Object.
    T* pointer_ = nullptr;
};

template <typename T>
Ref(T*) -> Ref<T>;

}  // namespace mortwake
