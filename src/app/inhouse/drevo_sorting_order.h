#pragma once

#include "engine/scene/component.h"

namespace mortwake {

/// Fixes the sorting order of every renderer of its object.
class DrevoSortingOrder : public Component {
public:
    int sortingOrder = 200;
    bool autoPlay = true;  ///< At start, then it switches itself off.

    void SetSortingOrder();
    /// Logs each renderer's order.
    void GetOrder();

protected:
    void OnStart() override;
};

}  // namespace mortwake
