#pragma once
// What deep copies go through.

#include "engine/core/object.h"

namespace mortwake {

/// What a deep copy goes through. A copy of a subtree maps its objects to their copies; this base keeps them.
class CopyContext {
public:
    virtual ~CopyContext() = default;
    virtual Object* Remap(Object* original) { return original; }
};

}  // namespace mortwake
