#pragma once
// The base of everything an interface draws.

#include <cstdint>
#include <memory>

#include "engine/core/math.h"
#include "engine/scene/color_target.h"
#include "engine/scene/component.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_mesh.h"

namespace mortwake {

class Canvas;
class Placement;
class Texture;

/// Something drawn inside a canvas, in the order of the tree. It keeps its mesh in its own space and builds it
/// again only when its rectangle, its fields or the canvas scale changed, so an unchanged page is not laid out again.
class Graphic : public Component, public IColorTarget {
public:
    Color color = Color::White();
    /// Whether pointers can hit it. Hits are on its rectangle.
    bool raycastTarget = true;

    /// The mesh in the object's space, built now if anything it depends on changed.
    const UiMesh& Mesh();
    /// The texture the mesh samples; nullptr for plain white.
    virtual std::shared_ptr<Texture> MainTexture() const { return nullptr; }
    /// True for text, whose texture is its font's glyph atlas.
    virtual bool SamplesGlyphs() const { return false; }
    /// Forces the next Mesh() to build.
    void SetDirty() { dirty_ = true; }
    /// How many times the mesh was built, which tests read to see that nothing is laid out twice.
    int BuildCount() const { return builds_; }
    /// Counts changes of the mesh, for the canvas's cache of the whole page.
    uint64_t MeshRevision() const { return meshRevision_; }

    Color TweenColor() const override { return color; }
    void SetTweenColor(const Color& tinted) override { color = tinted; }

    /// The rectangle of its placement, or an empty one at the origin.
    Rect LocalRect() const;
    /// The nearest canvas above it (itself included), or nullptr.
    Canvas* GetCanvas() const;
    /// Screen pixels per unit of this graphic's space, its own scale counted in quarter-octave steps.
    float PixelsPerUnit() const;

protected:
    /// Appends the graphic's triangles for `rect`.
    virtual void Build(UiMesh& mesh, const Rect& rect) = 0;
    /// Whether what Build reads has changed since the last build; records what it compared.
    virtual bool FieldsChanged() = 0;

private:
    UiMesh mesh_;
    bool dirty_ = true;
    int builds_ = 0;
    uint64_t meshRevision_ = 0;
    uint64_t placementRevision_ = 0;
    Rect builtRect_;
    Color builtColor_;
    float builtScale_ = 0;
};

}  // namespace mortwake
