/*
 * Checks that a Ref to an interface can still be compared and used as a key after its object has
 * died, without touching the object's memory. The object lives in a local buffer, so the test can
 * destroy it, overwrite its bytes and then question the handles.
 */
#include "engine/core/ref.h"

#include <gtest/gtest.h>

#include <cstring>
#include <new>

namespace mortwake {
namespace {

/// An interface that objects of the test implement, as message handlers and listeners are.
class RefTestListener {
public:
    virtual ~RefTestListener() = default;
    virtual int Heard() const = 0;
};

class RefTestThing : public Object, public RefTestListener {
public:
    int Heard() const override { return 7; }
};

TEST(RefTest, InterfaceHandlesCompareAndKeyWithoutReadingAnObjectWhoseMemoryIsGone) {
    alignas(RefTestThing) unsigned char memory[sizeof(RefTestThing)];
    auto* thing = new (memory) RefTestThing;
    RefTestThing other;
    Ref<RefTestListener> listener(static_cast<RefTestListener*>(thing));
    const Ref<RefTestListener> copy = listener;
    const Ref<RefTestListener> elsewhere(static_cast<RefTestListener*>(&other));
    // The key is the address of the Object part, although the handle was made from the listener
    // part. It's taken while the object lives, to be compared again afterwards.
    const void* key = listener.Key();
    EXPECT_EQ(key, static_cast<const Object*>(thing));
    EXPECT_EQ(7, listener->Heard());

    thing->~RefTestThing();
    std::memset(memory, 0xA5, sizeof memory);  // what a later allocation might leave there
    EXPECT_FALSE(listener);
    EXPECT_EQ(nullptr, listener.TryGet());
    EXPECT_TRUE(listener == copy) << "the same object, though it is gone";
    EXPECT_FALSE(listener == elsewhere);
    EXPECT_EQ(key, listener.Key());
    EXPECT_TRUE(Ref<RefTestListener>() == Ref<RefTestListener>(nullptr));
    EXPECT_THROW(listener.Get(), DeadReference);
}

}  // namespace
}  // namespace mortwake
