#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "armoury/player_skin_place_holder.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Material;
class Player;
class PlayerSkin;
class RoleFacadeData;
class SceneObject;
class SkinnedMeshRenderer;

/// One outfit part a character should wear.
struct SkinInfo {
    std::string name;  ///< Resource name under "Prefabs/Player/".
    PlayerSkinPlaceHolder placeHolder = PlayerSkinPlaceHolder::None;
};

/// A material slot of the bare body that outfits may change.
struct ClothesSkinInfo {
    Ref<SkinnedMeshRenderer> render;
    int matIndex = 0;
    PlayerSkinPlaceHolder placeHolder = PlayerSkinPlaceHolder::None;
};

/// Dresses one character model in outfits: the role's default parts that no outfit covers plus every part of the
/// outfits given. A part is a material swap on a body slot, a mesh bent by the character's own skeleton, or a rigid
/// copy hung on the head bone; parts no longer wanted are removed.
class PlayerSkinBinder : public Component {
public:
    static constexpr const char* kPartFolder = "Prefabs/Player/";
    /// The layer of built parts, which the showroom's cameras and lights treat as the character in front.
    static constexpr int kPartLayer = 8;

    Ref<Player> player;
    int defaultSkin = 0;  ///< Item id of the role's default outfit row.
    std::vector<Ref<SkinnedMeshRenderer>> defaultMeshes;
    std::vector<ClothesSkinInfo> clothesInfo;
    Ref<SceneObject> rootBone;
    Ref<SceneObject> headBone;
    Ref<SceneObject> bagBone;

    /// Dresses the model in the outfits saved for its role.
    void DoBindSkin();
    /// Dresses the model in exactly the default parts that none of `data` covers plus every part of `data`.
    void BindSKin(const std::vector<RoleFacadeData*>& data);
    /// Shows or hides every built part and the bare body.
    void SetVisible(bool visible);
    /// The material swap of one part: every body slot of that place takes the material's values.
    void BuildPlayer(const Material& material, PlayerSkinPlaceHolder placeHolder);
    /// Builds one bent or rigid part from its template and records it under `skinName`.
    void BuildPlayer(PlayerSkin& target, const std::string& skinName);

    RoleFacadeData* DefaultSkinData() const { return defaultSkinData_; }
    /// The objects built for parts, by part name.
    const std::map<std::string, Ref<SceneObject>>& SkinDic() const { return skinDic_; }

protected:
    void OnWake() override;

private:
    std::vector<SkinInfo> WantedParts(const std::vector<RoleFacadeData*>& data) const;
    void RemoveUnwanted(const std::vector<SkinInfo>& wanted);
    void BuildWanted(const std::vector<SkinInfo>& wanted);
    void BuildBentPart(PlayerSkin& target, const std::string& skinName);
    void BuildRigidPart(PlayerSkin& target, const std::string& skinName);
    void BuildBagHolder(PlayerSkin& target, const Material* firstMaterial);

    RoleFacadeData* defaultSkinData_ = nullptr;
    std::map<std::string, Ref<SceneObject>> skinDic_;
};

}  // namespace mortwake
