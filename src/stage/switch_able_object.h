#pragma once

#include "engine/scene/component.h"

namespace mortwake {

/// The base of level objects that a plot switches on and off; each kind gives the switch its meaning.
class SwitchAbleObject : public Component {
public:
    virtual void DoEnable() {}
    virtual void DoDisable() {}
};

}  // namespace mortwake
