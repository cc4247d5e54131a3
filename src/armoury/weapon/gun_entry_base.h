#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace mortwake {

class Label;
class UIText;
class UiImage;
class WeaponBaseData;

/// What every entry of a gun list shows: the gun's tier, picture, name, quality frame, stars and new mark, and the
/// selection frame.
class GunEntryBase : public Component {
public:
    bool isSelect = false;
    WeaponBaseData* gunData = nullptr;
    Ref<Label> tLVTxt;
    Ref<UiImage> gunIcon;
    Ref<UIText> gunNameTxt;
    Ref<SceneObject> choice;
    std::vector<Ref<UiImage>> starImgs;
    std::vector<std::shared_ptr<Sprite>> starSprArr;  ///< [0] a star to be had now, [1] an earned star.
    Ref<UiImage> bgImg;
    std::vector<std::shared_ptr<Sprite>> BgSprArr;  ///< By quality - 1.
    Ref<UiImage> isNewImg;

    void Hide();

protected:
    /// "T" and the gun's chapter, or its span of chapters.
    void DrawTier();
    /// The frame of the gun's quality.
    std::shared_ptr<Sprite> QualityBack() const;
    /// The earned stars, and the next one when it is within reach: owned, every part at its cap and the
    /// break-through debris at hand.
    void DrawStars();
    /// A selected gun is no longer new; answers whether that changed and was saved.
    bool ClearNewMark(bool selected);
    void ShowSelected(bool selected);
};

}  // namespace mortwake
