#pragma once

#include "engine/scene/component.h"

namespace mortwake {

/// The hint that shows how to work the mounted cannon, once.
// TODO: the cannon lesson and its saved flag.
class GatilingGuide : public Component {
public:
    void Init() {}
    void Show() {}
};

}  // namespace mortwake
