#pragma once

#include <map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Camera;
class Player;
class RoleFacadeData;
class WeaponBaseData;
enum class UIScenesType;

/// The role showroom behind the main page and the role pages: one posed model per role, the girl with her
/// companion, the main page's scenery and the role pages' camera. On the main page the chosen role stands in front
/// with the other unlocked roles waiting beside it; on the role pages only the selected role shows, turned by
/// dragging.
class UIMainScene : public Component {
public:
    static constexpr int kFrontLayer = 8;
    static constexpr int kWaitLayer = 0;

    std::vector<Ref<SceneObject>> creatPlayerPos;  ///< Front spots, by PlayerType.
    std::vector<Ref<SceneObject>> waitPlayerPos;   ///< Waiting spots 0 to 3.
    Ref<Camera> roleCamera;
    Ref<SceneObject> scenesObj;
    Ref<SceneObject> playerTran;
    Ref<SceneObject> girlTran;
    Ref<SceneObject> brumoTran;
    float bufferSpeed = 1;
    float reduceSpeed = 1;
    float phoneMoveNum = 0.1f;  ///< Degrees per pixel of finger movement.

    Ref<Player> curPlayer;
    Ref<SceneObject> PlayerGirl;
    Ref<SceneObject> Brumo;
    UIScenesType curType{};

    void CreatPlayers();
    void Show(UIScenesType type);
    /// Puts that role alone in front, as the role pages show it.
    void SetRolePagePlayer(int roleID);
    /// Dresses the role in front in its saved outfits again, ending a preview.
    void ResetPlayerFacade();
    /// Dresses the model of `role` in exactly these outfits, as a preview.
    void ShowPlayerFacade(const std::vector<RoleFacadeData*>& facades, int role);

    /// The model of a role, or nullptr.
    Player* RoleModel(int roleID) const;
    const std::map<int, Ref<Player>>& RoleDic() const { return roleDic_; }
    bool IsCanRotate() const { return isCanRotate_; }

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    void SetMainPagePlayer(int roleID);
    void SetPlayerPos(int roleID);
    void SetWaitPos(int roleID, int sort);
    void SetPlayerLayer(int roleID, int layer);
    static void DeepChangeLayer(SceneObject& parent, int layer);
    void SetPlayerRotateInit();
    void SetPlayerGun(WeaponBaseData* gun);
    void ResetAllPlayerFacade();
    void RotateModel();

    std::map<int, Ref<Player>> roleDic_;
    std::vector<Ref<SceneObject>> uiList_;
    bool isUI_ = false;
    float bufferSpeedNow_ = 0;
    float posx_ = 0;
    bool isCanRotate_ = false;
};

}  // namespace mortwake
