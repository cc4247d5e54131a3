#pragma once

#include "engine/scene/component.h"

namespace mortwake {

class BoxCollider;

/// The marker on a lower pin of the key lock, which must sit in the lock's shear band.
class KeyTriggerFlag : public Component {
public:
    Ref<BoxCollider> box;  ///< The box on this object unless set.

    bool IsStay();
};

}  // namespace mortwake
