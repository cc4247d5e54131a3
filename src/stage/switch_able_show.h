#pragma once

#include "stage/switch_able_object.h"

namespace mortwake {

/// A level object that a plot switches by showing or hiding it whole, with its colliders and what it carves out of
/// the walkable surface: a checkpoint's gate taken away, a searchlight that comes on. A hidden one is addressed
/// through a shown parent.
class SwitchAbleShow : public SwitchAbleObject {
public:
    void DoEnable() override;
    void DoDisable() override;
};

}  // namespace mortwake
