#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class GunSiftChild;

/// The older kind filter: a list of kind entries redrawn together.
class GunPageSiftBtn : public Component {
public:
    std::vector<Ref<GunSiftChild>> siftChildList;

    void Refresh();
};

}  // namespace mortwake
