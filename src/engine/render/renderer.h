#pragma once
// What every component that draws has in common.

#include <memory>
#include <vector>

#include "engine/core/action.h"
#include "engine/render/bounds.h"
#include "engine/render/draw_list.h"
#include "engine/scene/color_target.h"
#include "engine/scene/component.h"

namespace mortwake {

class Camera;
class Material;

/// Whether a renderer darkens the ground below it.
enum class ShadowCasting { Off, On };

/// The base of the components that draw: materials (shared, or instances of this renderer's own), where in the
/// frame it draws, light-map place, shadow flags, world bounds, and visibility to the cameras, which comes from
/// the view frustum (and so is the same with or without drawing). Colour tweens change the "_Color" of its own
/// material instances.
class Renderer : public Component, public IColorTarget {
public:
    int sortingOrder = 0;
    /// Overrides the materials' render queue when not -1.
    int renderQueue = -1;
    int lightmapIndex = -1;
    Vec4 lightmapScaleOffset{1, 1, 0, 0};
    ShadowCasting shadowCasting = ShadowCasting::On;
    bool receiveShadows = true;
    /// Multiplies the material colour of this renderer only, without an instance.
    Color tint = Color::White();
    /// One a sub-mesh; the last serves the sub-meshes beyond. Shared unless GetMaterials made instances.
    std::vector<std::shared_ptr<Material>> materials;
    /// Fired when the first camera starts to see it and when the last stops.
    Event<> becameVisible;
    Event<> becameInvisible;

    /// The material of the first slot, shared with every renderer that uses it.
    std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> list);
    /// The first slot's material as this renderer's own: on first use every slot becomes a copy that only this
    /// renderer draws with, so changing it changes nothing else.
    Material& GetMaterial();
    const std::vector<std::shared_ptr<Material>>& GetMaterials();
    bool HasInstances() const { return instanced_; }

    /// Where it is drawn in the world, as of the last frame (or now, when never drawn).
    virtual Bounds WorldBounds() const = 0;
    bool IsVisible() const { return visible_; }
    /// Set by the render system's culling; fires the notices when it changes.
    void SetVisible(bool visible);

    Color TweenColor() const override;
    void SetTweenColor(const Color& color) override;

    /// Adds its draws for `camera`, which sees it. Default: nothing.
    virtual void Collect(const Camera& camera, DrawList& list) = 0;
    /// Brings what it draws up to date before culling (skinning, particles).
    virtual void Prepare() {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// A draw item with this renderer's queue, order, light map and tint, for the material in `slot`.
    DrawItem MakeItem(size_t slot) const;

private:
    bool instanced_ = false;
    bool visible_ = false;
};

}  // namespace mortwake
