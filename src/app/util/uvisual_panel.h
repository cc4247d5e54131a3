#pragma once

#include <string>

#include "engine/core/action.h"
#include "engine/scene/component.h"

namespace mortwake {

/// The utility library's panel kinds: normal panels and pop-ups, each under a root of its own.
enum class UPanelType { Normal = 0, Popup = 1 };

/// The base of every panel of the utility library's interface framework.
class UVisualPanel : public Component {
public:
    std::string panelName;
    UPanelType panelType = UPanelType::Normal;
    bool canReturn = true;  ///< A hidden normal panel stays on the back stack.
    bool needPraticleIgnoreTimeScale = false;
    bool destoryOnLoad = false;  ///< Destroyed by the manager's clean-ups.

    /// A back handler of this panel's own, run instead of hiding it.
    void SetSpecialBackFunction(Action<> function);
};

/// The highest draw order used so far under a panel root.
class URootsLayer : public Component {
public:
    int rootsLayer = 0;
};

/// A fixed draw order that a panel's child takes when its panel is first shown.
class UResetPanelChilrenLayer : public Component {
public:
    int thisLayer = 0;
};

}  // namespace mortwake
