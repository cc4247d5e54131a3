#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Label;
class UiImage;
class UIText;

/// A result card of the short scored match: state, kills, score, head shots and the two guns. Nothing fills it
/// yet, since no match is ever played.
class P2PSettleCard : public Component {
public:
    Ref<UiImage> stateImg, firstGunImg, sceondeGunImg;
    Ref<Label> killNumTxt, scoreTxt;
    Ref<UIText> scoreTitleTxt, headShotTitle;

    void Init() {}
    void Show() {}
};

}  // namespace mortwake
