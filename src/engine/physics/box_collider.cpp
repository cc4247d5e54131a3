#include "engine/physics/box_collider.h"

#include "engine/core/describe.h"
#include "engine/render/model.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE(BoxCollider, Collider, FIELDS(size));

namespace {

/// The boxes a model's nodes ask for become still box colliders wherever the model is built.
struct ModelBoxes {
    ModelBoxes() {
        Model::SetColliderMaker([](SceneObject& object, const Model::SolidBox& box) {
            object.AddComponent<BoxCollider>().size = box.size;
        });
    }
};
const ModelBoxes modelBoxes;

}  // namespace

Shape BoxCollider::LocalShape() const {
    return {.kind = ShapeKind::Box, .center = center, .size = size};
}

}  // namespace mortwake
