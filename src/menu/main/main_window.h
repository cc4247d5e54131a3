#pragma once

#include "app/game_page.h"
#include "engine/core/ref.h"

namespace mortwake {

class Button;

/// A plain window page that its close button or Back closes.
class MainWindow : public GamePage {
public:
    Ref<Button> CloseBtn;

    void OnBack() override;

protected:
    void OnStart() override;
};

}  // namespace mortwake
