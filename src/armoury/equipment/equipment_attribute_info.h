#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class EquipmentAttributeChild;

/// The summary of everything the worn pieces add: hit points first, then each attribute and each drop bonus that
/// is not 0, one line each, in type order.
class EquipmentAttributeInfo : public Component {
public:
    std::vector<Ref<EquipmentAttributeChild>> list;

    void Refresh();
};

}  // namespace mortwake
