#pragma once

#include "app/game_page.h"
#include "engine/core/ref.h"

namespace mortwake {

class StoreData;
class UIText;

/// The description of a gift row.
class StoreDesPop : public GamePage {
public:
    Ref<UIText> des, storeName;

    void ShowDes(const StoreData* data);
    void OnBack() override;
};

}  // namespace mortwake
