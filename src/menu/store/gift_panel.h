#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class GiftStoreItem;

/// The gift list: today's daily gift, then every gift row, one item each, made once when the panel wakes.
class GiftPanel : public Component {
public:
    std::vector<Ref<GiftStoreItem>> storeItems;
    Ref<GiftStoreItem> itemPre;
    Ref<SceneObject> storeListTran;
    std::vector<int> spItemID;

    void Init();
    void Refresh();

protected:
    void OnWake() override { Init(); }
    void OnEnable() override { Refresh(); }
};

}  // namespace mortwake
