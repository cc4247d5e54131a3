#pragma once

#include <deque>
#include <string>
#include <vector>

#include "armoury/weapon_page_type.h"
#include "engine/core/curve.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Camera;
class GunShowCamera;
class UIGunModel;
class WeaponBaseData;

/// The gun showroom behind the weapon pages: one cached model per gun, moved to an anchor and framed by a field
/// of view per view of the page, turned by dragging, and the close-up that presents each newly obtained gun.
class UIGunScene : public Component {
public:
    static constexpr const char* kModelFolder = "UI/UIGunPrefab/";

    Ref<Camera> modelCamera;
    float bufferSpeed = 1;
    float reduceSpeed = 1;         ///< Of the drag factor, per second after the finger stops.
    float gunFoucsView = 38.2f;    ///< Degrees; the list view and a fresh selection.
    float partListFoucsView = 40;  ///< Degrees; the info and skin views.
    float modifyFoucsView = 42;    ///< Degrees; the refit view.
    float cameraChanageTime = 1;   ///< Seconds.
    float gunMoveTime = 0.6f;      ///< Seconds.
    Curve cameraFovCurve;
    float phoneMoveNum = 0.1f;  ///< Degrees per pixel of finger movement.
    float reInitTime = 2;       ///< Seconds without a drag before the model turns back.
    Ref<GunShowCamera> gunTipShow;
    /// The layer of the cached models, which only the showroom's camera draws; the close-up's copy is on layer 0.
    int showroomLayer = 10;

    std::vector<Ref<UIGunModel>> gunModelList;
    Ref<UIGunModel> curGunModel;
    WeaponBaseData* curGunData = nullptr;
    std::deque<WeaponBaseData*> showGunQueue;

    void Init();
    void Show(bool isOn);
    /// The cached model of that gun, made on first use; nullptr when its template is missing.
    UIGunModel* CreatModel(const std::string& name);
    void SelectGun(WeaponBaseData* gunData);
    void ChangeShow(WeaponPageType pageType);
    /// Presents a gun that has just become the player's, after those already waiting.
    void ShowGunTip(WeaponBaseData* data);
    /// False when the gun has no model, so nothing is shown.
    bool ShowGunPop(WeaponBaseData* data);
    void PopShowGunTip();
    void Exit() {}

    bool IsRotate() const { return isRotate_; }

private:
    void OnUpdate();
    void RotateModel();
    void EaseFieldOfView();
    bool CheckIsUI() const;

    std::vector<Ref<SceneObject>> uiList_;
    bool isChangePage_ = false;
    float cameraTime_ = 0;
    float initFov_ = 0;
    float curFov_ = 0;
    bool isRotate_ = false;
    bool isUI_ = false;
    float bufferSpeedNow_ = 0;
    float posx_ = 0;
    float posy_ = 0;
    float reinitTimeTemp_ = 0;
};

}  // namespace mortwake
