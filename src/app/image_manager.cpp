/*
 * Answers lookups of pictures and colours from lists filled in on the component. Init merges the
 * sprite lists into one map by name, so it has to run before names can be found; OnWake sees to
 * that. A lookup by currency turns into a lookup by name through the icon of its row. Quality
 * colours and button pictures bypass the map and are read from their own lists by enum value.
 */
#include "app/image_manager.h"

#include "data/items/consume_data_system.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE_ENUM(ButtonType, Function, Consume, BUY, ADS, Useless);
DESCRIBE(ImageManager, Component,
         FIELDS(defaultImg, QuailtyBG, QuailtyBGColor, QuailtyColor, Imgs, Icons, ConsumeIcons, TalentIcons,
                WeaponIcons, EquipmentIcons, FacadeIcons, RoleIcons, DebrisIcons, StoreIcons, SignIcons, TaskIcons,
                RoleDialogueIcons, AchieveIcons, StageImgs, StoreImgs, StageTargetIcons, GiftImgs, RefitIcons,
                propsIcons, activityIconHuang, activityIconHui, activityBg, btnSpr));

namespace {

constexpr std::string_view kSkinFolder = "Texture/WeaponSkin/";

template <typename T>
T At(const std::vector<T>& list, int index, const char* what) {
    if (index < 0 || index >= static_cast<int>(list.size())) {
        log::Error("ImageManager has no {} {}", what, index);
        return T{};
    }
    return list[static_cast<size_t>(index)];
}

}  // namespace

void ImageManager::OnWake() {
    GetWorld().KeepAcrossLoads(Owner());
    Init();
}

void ImageManager::Init() {
    // Without this check a second run would report each name as a duplicate.
    if (isInit_) return;
    isInit_ = true;
    // The order matters: when two sprites share a name, the one met first stays and the later one
    // is only logged. btnSpr is left out because its pictures are found by ButtonType.
    for (const Sprites* list : {&Imgs,
                                &Icons,
                                &ConsumeIcons,
                                &TalentIcons,
                                &WeaponIcons,
                                &EquipmentIcons,
                                &FacadeIcons,
                                &RoleIcons,
                                &DebrisIcons,
                                &StoreIcons,
                                &SignIcons,
                                &TaskIcons,
                                &RoleDialogueIcons,
                                &AchieveIcons,
                                &StageImgs,
                                &StoreImgs,
                                &StageTargetIcons,
                                &GiftImgs,
                                &RefitIcons,
                                &propsIcons,
                                &activityIconHuang,
                                &activityIconHui,
                                &activityBg}) {
        for (const auto& sprite : *list) {
            if (!sprite) continue;
            // Pictures loaded from files are named by their path; tables name them by the last part.
            std::string_view name = sprite->name;
            // A sprite named "Texture/Icons/gold" is filed as "gold", so pictures from different
            // folders collide when their last parts match.
            if (size_t slash = name.rfind('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
            if (!imgDic_.try_emplace(std::string(name), sprite).second) log::Error("{} this image have Add", name);
        }
    }
}

std::shared_ptr<Sprite> ImageManager::GetSprite(std::string_view name) {
    // The map's std::less<> comparator lets find take the view without building a string.
    if (auto found = imgDic_.find(name); found != imgDic_.end()) return found->second;
    std::string skinPath = std::string(kSkinFolder).append(name);
    // An empty name would point at the folder itself, so it skips the skin lookup.
    if (!name.empty() && Resources::Locate(skinPath, {".png"})) {
        if (auto texture = Resources::Load<Texture>(skinPath)) {
            // A new sprite on every call: the square at the texture's lower left.
            auto sprite = std::make_shared<Sprite>();
            sprite->name = std::string(name);
            sprite->texture = texture;
            Vec2 size(texture->Size());
            sprite->cut.size = Vec2(kSkinCut);
            // The cut is given as fractions of the texture: with kSkinCut at 128, a 256 by 512
            // texture gives 0.5 by 0.25.
            sprite->cut.uv = Rect{0, 0, kSkinCut / size.x, kSkinCut / size.y};
            return sprite;
        }
    }
    return defaultImg;
}

std::shared_ptr<Sprite> ImageManager::GetSprite(ConsumeType type) {
    ConsumeData* row = ConsumeDataSystem::GetData(type);
    // A currency without a row asks for the empty name, which takes the same fallback path as an
    // unknown one.
    return GetSprite(row ? std::string_view(row->icon) : std::string_view());
}

Color ImageManager::GetQuailtyBGColor(QualityType type) const {
    return At(QuailtyBGColor, static_cast<int>(type), "frame colour");
}

Color ImageManager::GetQuailtyColor(QualityType type) const {
    return At(QuailtyColor, static_cast<int>(type), "name colour");
}

std::shared_ptr<Sprite> ImageManager::GetButton(ButtonType type) const {
    return At(btnSpr, static_cast<int>(type), "button sprite");
}

}  // namespace mortwake
