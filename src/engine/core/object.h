#pragma once
// The base of everything that a Ref can point to.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace mortwake {

namespace detail {
/// Shared between an object and every Ref to it; outlives the object.
struct Life {
    bool alive = true;
};
}  // namespace detail

/// Something with an identity that can end before the last handle to it does.
class Object {
public:
    Object() : life_(std::make_shared<detail::Life>()) { count_.fetch_add(1, std::memory_order_relaxed); }
    virtual ~Object() {
        life_->alive = false;
        count_.fetch_sub(1, std::memory_order_relaxed);
    }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// False from the moment the object is destroyed, even while its memory is still held.
    bool IsAlive() const { return life_->alive; }
    const std::shared_ptr<const detail::Life>& Life() const { return lifeView_; }
    /// Objects made and not yet freed, in the whole process: what a leak makes grow.
    static std::int64_t Count() { return count_.load(std::memory_order_relaxed); }

protected:
    /// Makes every Ref to this object test false. The memory stays until its owner frees it.
    void MarkDestroyed() { life_->alive = false; }

private:
    std::shared_ptr<detail::Life> life_;
    std::shared_ptr<const detail::Life> lifeView_ = life_;
    static inline std::atomic<std::int64_t> count_{0};
};

}  // namespace mortwake
