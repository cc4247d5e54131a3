#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Material;

/// Feeds an effect's shader with where its object is and how large its hierarchy is drawn, before each drawing.
class UEffectAdjust : public Component {
public:
    bool isShareMat = true;  ///< Feeds the shared materials; else the renderer's own copies.

    /// Sets "_Position" and "_Scale" on its materials; called before each drawing.
    void Adjust();

protected:
    void OnStart() override;
    void OnAfterFrame() override { Adjust(); }

private:
    std::vector<std::shared_ptr<Material>> mats_;
    Ref<SceneObject> mTransRoot_;
};

}  // namespace mortwake
