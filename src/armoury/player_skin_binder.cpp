/*
 * Dresses a character in its outfit parts, with default parts wherever no outfit covers them.
 * DoBindSkin collects what the role wears and passes it to BindSKin, which lists the wanted parts,
 * removes built ones no longer listed and builds those still absent. skinDic_ maps each part's
 * name to its built object and is what the removing, building and showing steps share. Material
 * parts get no entry there, so they are applied again at each bind.
 */
#include "armoury/player_skin_binder.h"

#include <algorithm>
#include <set>

#include "armoury/player_skin.h"
#include "battle/player.h"
#include "battle/player_bag_hold.h"
#include "data/role/role_data.h"
#include "data/role/role_facade_data.h"
#include "data/role/role_facade_system.h"
#include "data/role/role_system.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE(ClothesSkinInfo, void, FIELDS(render, matIndex, placeHolder));
DESCRIBE(PlayerSkinBinder, Component,
         FIELDS(player, defaultSkin, defaultMeshes, clothesInfo, rootBone, headBone, bagBone),
         METHODS(DoBindSkin, SetVisible));

namespace {

// These two places recolour a mesh the character already has, so BuildWanted loads a material for
// them and not a template.
bool IsMaterialSwap(PlayerSkinPlaceHolder place) {
    return place == PlayerSkinPlaceHolder::Clothes || place == PlayerSkinPlaceHolder::HeadClothes;
}

// Parents come before their children, so a search by name through the result finds the first match
// in that order.
void CollectInOrder(SceneObject& object, std::vector<SceneObject*>& out) {
    out.push_back(&object);
    for (const auto& child : object.Children()) CollectInOrder(*child, out);
}

/// One mesh holding every sub-mesh of `source` as its own sub-mesh, each with its own copy of the vertices and of
/// the bone list (indices offset by the bones before it, bind poses repeated), matching a bone list that names the
/// bones once per sub-mesh.
std::shared_ptr<Mesh> CombineSubMeshes(const Mesh& source) {
    auto combined = std::make_shared<Mesh>();
    combined->name = source.name;
    // The bind poses stand for the bone count, so the source needs one for each bone of its
    // renderer.
    const size_t boneCount = source.bindPoses.size();
    for (size_t s = 0; s < source.SubMeshCount(); ++s) {
        const auto base = static_cast<uint32_t>(combined->positions.size());
        // With 30 bones, the third sub-mesh's copy starts at bone 60, and its index 4 becomes 64.
        const auto boneBase = static_cast<uint16_t>(s * boneCount);
        auto append = [](auto& to, const auto& from) { to.insert(to.end(), from.begin(), from.end()); };
        append(combined->positions, source.positions);
        append(combined->normals, source.normals);
        append(combined->uvs, source.uvs);
        append(combined->uvs2, source.uvs2);
        append(combined->colors, source.colors);
        append(combined->boneWeights, source.boneWeights);
        for (const auto& indices : source.boneIndices) {
            combined->boneIndices.push_back(indices + glm::u16vec4(boneBase));
        }
        append(combined->bindPoses, source.bindPoses);
        append(combined->boneNames, source.boneNames);
        const SubMesh part = source.GetSubMesh(s);
        // The start is taken before the indices are appended, so it points at this part's first
        // one.
        SubMesh entry{static_cast<uint32_t>(combined->indices.size()), part.indexCount};
        for (uint32_t i = 0; i < part.indexCount; ++i) {
            // Indices move to this part's own vertex copy: with 100 source vertices, index 7 of
            // the second sub-mesh becomes 107.
            combined->indices.push_back(base + source.indices.at(part.indexStart + i));
        }
        combined->subMeshes.push_back(entry);
    }
    combined->RecalculateBounds();
    combined->MarkChanged();
    return combined;
}

}  // namespace

void PlayerSkinBinder::OnWake() {
    defaultSkinData_ = RoleFacadeSystem::GetData(defaultSkin);
}

void PlayerSkinBinder::DoBindSkin() {
    // Tried again because a bind may come before OnWake, or the earlier look-up may have found
    // nothing.
    if (!defaultSkinData_) defaultSkinData_ = RoleFacadeSystem::GetData(defaultSkin);
    std::vector<RoleFacadeData*> worn;
    if (Player* character = player.TryGet()) {
        if (RoleData* role = RoleSystem::GetData(character->RoleID())) worn = role->GetFacadeList();
    }
    // Without a player or a role the list is empty, and the character gets the default parts
    // alone.
    BindSKin(worn);
}

void PlayerSkinBinder::BindSKin(const std::vector<RoleFacadeData*>& data) {
    if (!defaultSkinData_) defaultSkinData_ = RoleFacadeSystem::GetData(defaultSkin);
    const std::vector<SkinInfo> wanted = WantedParts(data);
    // Removal comes first, so the old parts are out of skinDic_ before new ones are entered.
    RemoveUnwanted(wanted);
    BuildWanted(wanted);
}

std::vector<SkinInfo> PlayerSkinBinder::WantedParts(const std::vector<RoleFacadeData*>& data) const {
    std::vector<SkinInfo> wanted;
    if (!defaultSkinData_) return wanted;
    const RoleFacadeData& defaults = *defaultSkinData_;
    // Names and places are parallel lists; the shorter one sets the count, so a name without a
    // place is left out.
    const size_t count = std::min(defaults.prefabList.size(), defaults.placeHolder.size());
    for (size_t i = 0; i < count; ++i) {
        const int place = defaults.placeHolder.at(i);
        bool covered = false;
        // The outfits' parts are added again for each default part. Five defaults and one outfit
        // of two parts that covers one default give 10 + 4 = 14 entries with at most six names.
        // The name set in RemoveUnwanted and the look-up in BuildWanted absorb the repeats.
        for (RoleFacadeData* outfit : data) {
            if (!outfit) continue;
            const size_t parts = std::min(outfit->prefabList.size(), outfit->placeHolder.size());
            for (size_t p = 0; p < parts; ++p) {
                wanted.push_back(
                    {outfit->prefabList.at(p), static_cast<PlayerSkinPlaceHolder>(outfit->placeHolder.at(p))});
            }
            // One conflicting outfit is enough to drop the default, but the loop goes on because
            // the other outfits' parts must still be listed.
            if (!covered && outfit->IsConflict(place)) covered = true;
        }
        if (covered) continue;
        wanted.push_back({defaults.prefabList.at(i), static_cast<PlayerSkinPlaceHolder>(place)});
    }
    return wanted;
}

void PlayerSkinBinder::RemoveUnwanted(const std::vector<SkinInfo>& wanted) {
    std::set<std::string, std::less<>> names;
    for (const SkinInfo& info : wanted) names.insert(info.name);
    // Names are gathered first, since erasing from skinDic_ inside the loop over it would
    // invalidate the loop's iterator.
    std::vector<std::string> gone;
    for (const auto& [name, object] : skinDic_) {
        if (!names.contains(name)) gone.push_back(name);
    }
    for (const std::string& name : gone) {
        if (SceneObject* object = skinDic_.at(name).TryGet()) {
            // Switched off at once, so the old part stops showing without depending on when
            // Destroy takes effect.
            object->SetActive(false);
            mortwake::Destroy(*object);
        }
        skinDic_.erase(name);
    }
}

void PlayerSkinBinder::BuildWanted(const std::vector<SkinInfo>& wanted) {
    for (const SkinInfo& info : wanted) {
        auto built = skinDic_.find(info.name);
        // An entry whose object has since gone counts as not built and is made again.
        if (built != skinDic_.end() && built->second) continue;
        const std::string path = kPartFolder + info.name;
        if (IsMaterialSwap(info.placeHolder)) {
            if (Asset<Material> material = Resources::Load<Material>(path)) {
                BuildPlayer(*material, info.placeHolder);
            } else {
                log::Error("outfit material {} is missing", path);
            }
            continue;
        }
        // The part's template is read into an inactive holder, so nothing of it wakes; what is built from it is
        // made anew, and the read copy goes again.
        SceneObject& holder = Owner().AddChild("OutfitTemplate");
        holder.SetActive(false);
        SceneObject* read = Template::Instantiate(path, &holder);
        PlayerSkin* skin = read ? read->GetComponent<PlayerSkin>() : nullptr;
        if (skin) {
            BuildPlayer(*skin, info.name);
        } else {
            log::Error("outfit part {} has no PlayerSkin", path);
        }
        // The template dies here, so the builders must not keep pointers into it: they take
        // copies, shared materials or the character's own bones.
        GetWorld().DestroyImmediate(holder);
    }
}

void PlayerSkinBinder::BuildPlayer(const Material& material, PlayerSkinPlaceHolder placeHolder) {
    for (const ClothesSkinInfo& slot : clothesInfo) {
        // The search does not stop at a match, so several slots of the same place all take the
        // material.
        if (slot.placeHolder != placeHolder) continue;
        SkinnedMeshRenderer* body = slot.render.TryGet();
        if (!body) continue;
        const auto& own = body->GetMaterials();
        if (slot.matIndex < 0 || slot.matIndex >= static_cast<int>(own.size())) continue;
        // The slot keeps its own material object and only receives the properties.
        own.at(slot.matIndex)->CopyPropertiesFrom(material);
    }
}

void PlayerSkinBinder::BuildPlayer(PlayerSkin& target, const std::string& skinName) {
    if (target.bindSkinnedMesh) {
        BuildBentPart(target, skinName);
    } else {
        BuildRigidPart(target, skinName);
    }
}

// Builds a skinned child that moves with the character's skeleton: the template's bones are
// matched by name to the character's, and mesh, bones and materials then go onto a new renderer.
void PlayerSkinBinder::BuildBentPart(PlayerSkin& target, const std::string& skinName) {
    std::vector<SceneObject*> skeleton;
    if (SceneObject* root = rootBone.TryGet()) CollectInOrder(*root, skeleton);
    SkinnedMeshRenderer* source = target.mesh.TryGet();
    // Leaves no entry in skinDic_, so the next bind tries the part again.
    if (!source || !source->mesh) return;

    // The bones once per sub-mesh, matching the combined mesh. A bone without a namesake takes the root bone's
    // place, so the bones after it keep their indices.
    std::vector<Ref<SceneObject>> bones;
    for (size_t s = 0; s < source->mesh->SubMeshCount(); ++s) {
        for (const Ref<SceneObject>& bone : source->bones) {
            const std::string name = bone ? bone->Name() : std::string();
            // An empty bone reference searches for an empty name, and so normally falls back to
            // the root bone as well.
            auto match = std::find_if(skeleton.begin(), skeleton.end(),
                                      [&](SceneObject* candidate) { return candidate->Name() == name; });
            bones.emplace_back(match != skeleton.end() ? *match : rootBone.TryGet());
        }
    }
    const std::vector<std::shared_ptr<Material>> materials = source->SharedMaterials();

    if (auto* own = Owner().GetComponent<SkinnedMeshRenderer>()) GetWorld().DestroyImmediate(*own);

    SceneObject& part = Owner().AddChild(skinName);
    part.SetLocalPose(Vec3(0), Quat(1, 0, 0, 0));
    auto& renderer = part.AddComponent<SkinnedMeshRenderer>();
    renderer.shadowCasting = ShadowCasting::Off;
    renderer.receiveShadows = false;
    renderer.updateWhenOffscreen = true;
    // The mesh and the bone list must both run sub-mesh by sub-mesh in the same order. With two
    // sub-meshes and 30 bones, entry 35 is bone 5 again for the second one.
    renderer.mesh = CombineSubMeshes(*source->mesh);
    renderer.bones = std::move(bones);
    renderer.SetSharedMaterials(materials);
    skinDic_[skinName] = &part;

    if (target.placeHolder == PlayerSkinPlaceHolder::Back) {
        BuildBagHolder(target, materials.empty() ? nullptr : materials.front().get());
    }
    part.SetLayer(kPartLayer);
}

// Gives the belt the bag's look and hangs a copy of the bag's template on the character, for the
// sake of its PlayerBagHold.
void PlayerSkinBinder::BuildBagHolder(PlayerSkin& target, const Material* firstMaterial) {
    if (firstMaterial) {
        for (const ClothesSkinInfo& slot : clothesInfo) {
            if (slot.placeHolder != PlayerSkinPlaceHolder::BagBelt) continue;
            if (SkinnedMeshRenderer* body = slot.render.TryGet()) {
                const auto& own = body->GetMaterials();
                if (slot.matIndex >= 0 && slot.matIndex < static_cast<int>(own.size())) {
                    Material& belt = *own.at(slot.matIndex);
                    // The shader is set before the copy, so the properties arrive on a material
                    // that already uses the bag's shader.
                    belt.SetShader(firstMaterial->GetShader());
                    belt.CopyPropertiesFrom(*firstMaterial);
                }
            }
            // Only the first belt slot is considered, even when its renderer is absent or its
            // index is out of range.
            break;
        }
    }
    Player* character = player.TryGet();
    if (!character) return;
    SceneObject* holder = Template::Copy(target.Owner(), &character->Owner());
    if (!holder) return;
    // Posed while still a child of the character; after the move to the bag bone the same zero
    // pose would be relative to that bone.
    holder->SetLocalPose(Vec3(0), Quat(1, 0, 0, 0));
    if (SceneObject* bag = bagBone.TryGet()) holder->SetParent(bag, true);
    if (auto* copied = holder->GetComponent<PlayerSkin>()) {
        // The bent part already draws the bag, so the copy's mesh would draw it a second time.
        if (SkinnedMeshRenderer* mesh = copied->mesh.TryGet()) mesh->SetEnabled(false);
    }
    character->playerBagHold = holder->GetComponent<PlayerBagHold>();
    // Runs last, when the character already points at the new holder.
    character->SetWeaponParent();
}

void PlayerSkinBinder::BuildRigidPart(PlayerSkin& target, const std::string& skinName) {
    SceneObject* head = headBone.TryGet();
    // A rigid part has nowhere to hang without a head bone, so nothing is built or entered.
    if (!head) return;
    SceneObject* part = Template::Copy(target.Owner(), head);
    if (!part) return;
    part->SetName(skinName);
    // Puts the part exactly on the head, whatever offset its template's root carried.
    part->SetPose(head->Position(), head->Rotation());
    skinDic_[skinName] = part;
    part->SetLayer(kPartLayer);
}

// Reaches the parts built so far and the default bodies alike; entries whose object is gone are
// passed over.
void PlayerSkinBinder::SetVisible(bool visible) {
    for (const auto& [name, object] : skinDic_) {
        if (SceneObject* built = object.TryGet()) built->SetActive(visible);
    }
    for (const Ref<SkinnedMeshRenderer>& body : defaultMeshes) {
        if (SkinnedMeshRenderer* renderer = body.TryGet()) renderer->Owner().SetActive(visible);
    }
}

}  // namespace mortwake
