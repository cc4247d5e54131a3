#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/singleton.h"
#include "data/items/consume_data.h"
#include "data/items/item_base_data.h"
#include "engine/core/math.h"
#include "engine/ui/sprite.h"

namespace mortwake {

/// Kinds of button picture, in the order of ImageManager::btnSpr.
enum class ButtonType { Function = 0, Consume = 1, BUY = 2, ADS = 3, Useless = 4 };

/// Finds every icon and picture the pages show by its name. Its template fills the lists; the list a sprite is in
/// says only what kind of picture it is, lookups ignore it.
class ImageManager : public Singleton<ImageManager> {
public:
    using Sprites = std::vector<std::shared_ptr<Sprite>>;
    /// The edge of the square cut from a skin texture when a name is no registered sprite, in texels.
    static constexpr int kSkinCut = 128;

    std::shared_ptr<Sprite> defaultImg;  ///< For a name that is not registered.
    std::shared_ptr<Sprite> QuailtyBG;   ///< The frame of item cells, tinted per quality.
    std::vector<Color> QuailtyBGColor;   ///< By QualityType.
    std::vector<Color> QuailtyColor;     ///< By QualityType, for names.
    Sprites Imgs, Icons, ConsumeIcons, TalentIcons, WeaponIcons, EquipmentIcons, FacadeIcons, RoleIcons, DebrisIcons,
        StoreIcons, SignIcons, TaskIcons, RoleDialogueIcons, AchieveIcons, StageImgs, StoreImgs, StageTargetIcons,
        GiftImgs, RefitIcons, propsIcons, activityIconHuang, activityIconHui, activityBg;
    Sprites btnSpr;  ///< By ButtonType.

    /// Merges the lists once, first name first; later calls do nothing.
    void Init() override;
    /// The sprite of that name; else a square cut from the weapon-skin texture of that name; else defaultImg.
    std::shared_ptr<Sprite> GetSprite(std::string_view name);
    /// The sprite named by the `icon` of that currency's row.
    std::shared_ptr<Sprite> GetSprite(ConsumeType type);
    std::shared_ptr<Sprite> GetQuailtyBG() const { return QuailtyBG; }
    Color GetQuailtyBGColor(QualityType type) const;
    Color GetQuailtyColor(QualityType type) const;
    std::shared_ptr<Sprite> GetButton(ButtonType type) const;

    bool IsInit() const { return isInit_; }
    /// Every registered name, for the content checks.
    const std::map<std::string, std::shared_ptr<Sprite>, std::less<>>& Registered() const { return imgDic_; }

protected:
    void OnWake() override;

private:
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> imgDic_;
    bool isInit_ = false;
};

}  // namespace mortwake
