#pragma once
// Lines drawn on a page: graphs, links between map nodes, aim guides.

#include <vector>

#include "engine/ui/graphic.h"

namespace mortwake {

/// A polyline through `points` (units in the object's space, its rectangle ignored), `width` units thick, with
/// mitred joints up to a limit beyond which a joint is cut square.
class UiLine : public Graphic {
public:
    std::vector<Vec2> points;
    float width = 2;
    bool closed = false;

protected:
    void Build(UiMesh& mesh, const Rect& rect) override;
    bool FieldsChanged() override;

private:
    std::vector<Vec2> builtPoints_;
    float builtWidth_ = -1;
    bool builtClosed_ = false;
};

}  // namespace mortwake
