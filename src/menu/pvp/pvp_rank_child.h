#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Label;
class UiImage;
struct PVPRankData;
struct Sprite;

/// One row of the scored mode's ranking: place, name, power and score.
class PVPRankChild : public Component {
public:
    Ref<UiImage> numImg;
    Ref<Label> nameTxt, powerTxt, scoreTxt;

    void Init(const PVPRankData& rankData, std::shared_ptr<Sprite> indexSp);
};

}  // namespace mortwake
