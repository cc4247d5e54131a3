#pragma once

#include "menu/store/box_opening_page.h"

namespace mortwake {

class BoxScene;

/// The opening of a silver or wooden box: three cards.
class OpenBoxPage : public BoxOpeningPage {
public:
    std::vector<Ref<ParticleSystem>> clickEffect;

    BoxSceneBase* Scene() const override;

protected:
    int AllFlippedAfter() const override { return 2; }
    int OwnBackdrop() const override;
    void ResetScene(ConsumeData& box) override;
};

}  // namespace mortwake
