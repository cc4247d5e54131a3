#pragma once

#include <vector>

#include "app/game_page.h"
#include "battle_ui/i_game_ui.h"
#include "engine/core/ref.h"
#include "menu/pvp/pvp_score_board.h"

namespace mortwake {

class Button;
class SceneObject;
class Slider;
class SniperModeControl;
class WeaponChangeButton;

/// The battle page of a scored match: the score board, the gun switch and the match's end, which leads to the
/// waiting page. The stage's other reports (boss bars, hurt flashes, damage numbers) have no place on it.
class PVPFightingPage : public GamePage, public IGameUI {
public:
    bool isAcive = false;  ///< The match is running.
    Ref<Button> exitBtn, pauseBtn;
    Ref<Slider> hpSlider;
    std::vector<Ref<SceneObject>> gameBtns, autoModePoses, handleModePoses;
    Ref<SniperModeControl> sniper;
    Ref<WeaponChangeButton> changeGunBtn;
    Ref<PVPScoreBoard> scoreBoard;

    void SetPVPModel(PVPType _type);
    void SetBegin() { isAcive = true; }
    void SetEnd();
    void SetKill(int player, int enemy);

    bool ChecekActive() override { return isAcive; }
    void RefreshBulletNum(int bulletNum, int reloadBullet) override;
    void RefreshBulletNum(WeaponBase& weapon) override;
    void ChangeGun(WeaponBase* weapon) override;
    void SetGameOver(bool isSuccess, bool isCanRelive) override;
    void SetHurt() override {}
    void OnFire() override {}
    void SetBossWeaknessPoint(const std::vector<Ref<SceneObject>>&) override {}
    void SetBossAndTask(bool, int) override {}
    void SetBossHp(float, float) override {}
    void SetBossEnergyHp(int, float, float) override {}
    void GunHotShow(float, bool) override {}
    void ShowDamageNum(int, Vec3, bool) override {}
    void ShowWarnEnemy(const std::vector<Vec3>&) override {}
    void ResetUI() override {}
};

}  // namespace mortwake
