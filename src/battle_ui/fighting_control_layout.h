#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class FightingPage;
class SceneObject;

/// One placement of the fighting page's side buttons: the anchors the skill, pet, reload and roll buttons move to
/// when the layout shows. Closing only hides the layout; the buttons stay where it put them.
class FightingControlLayout : public Component {
public:
    Ref<SceneObject> skillPos, petPos, reloadPos, rollPos;

    virtual void Show();
    void Close();

protected:
    /// The page whose buttons move.
    FightingPage* Page() const;
};

/// The layout of automatic shooting: the player fires at what the reticle covers, so there is no fire button.
class FightingAutoMode : public FightingControlLayout {
public:
    void Show() override;
};

/// The layout of manual shooting, with the fire button.
class FightingHandleMode : public FightingControlLayout {};

}  // namespace mortwake
