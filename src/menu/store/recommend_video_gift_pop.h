#pragma once

#include "app/game_page.h"
#include "engine/core/ref.h"

namespace mortwake {

class Button;
class Label;
class StoreData;
class UiImage;
class UIText;

/// How far the player has come in watching videos for a weapon offer, and the next video. The row's rewards are
/// given each time the slot's total reaches or passes its target.
class RecommendVideoGiftPop : public GamePage {
public:
    int storeID = 0;
    int index = 0;  ///< The recommended-video slot.
    Ref<UiImage> img;
    Ref<UIText> storeName, storeDes;
    Ref<Button> videoBtn;
    Ref<Label> videoNum, maxVideo;
    Ref<UiImage> imgSlider;
    StoreData* store = nullptr;

    void Init(int id, int index_);
    void Refresh() override;
    void ClickWatchVideo();
    void ClickClose();
    void OnBack() override { ClickClose(); }

    using GamePage::Init;

private:
    void OnVideo(bool watched);
};

}  // namespace mortwake
