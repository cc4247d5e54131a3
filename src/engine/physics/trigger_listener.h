#pragma once

namespace mortwake {

class Collider;

/// Hears the trigger overlaps of the colliders on its own object, and of those below it when it shares the object
/// of their rigid body. Implemented by components; each call runs inside the fixed step.
class TriggerListener {
public:
    virtual ~TriggerListener() = default;

    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    /// Every fixed step while the overlap lasts, also while both sides rest.
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    /// Not raised when either side is disabled or destroyed.
    virtual void OnTriggerExit(Collider& other) { (void)other; }
};

}  // namespace mortwake
