#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

/// The slide-in panel of the list's kind filters, with a blocker under it that covers the page while it is out.
class GunSiftPanel : public Component {
public:
    static constexpr float kSlideSeconds = 0.1f;

    Ref<SceneObject> hideTran;  ///< Its local position is the slid-out place of `content`.
    Ref<SceneObject> showTran;  ///< Its local position is the slid-in place.
    Ref<SceneObject> content;
    Ref<SceneObject> block;
    bool isChange = false;  ///< A slide is running.

    void Init();
    void Show();
    void Close();

protected:
    void OnDisable() override;
};

}  // namespace mortwake
