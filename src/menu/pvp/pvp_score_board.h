#pragma once

#include "app/ui_update_manager.h"
#include "engine/core/ref.h"

namespace mortwake {

class Label;
class Slider;

/// The kinds of scored match: a short one against the clock, and a long one that also ends at the kill limit.
enum class PVPType { P2P = 0, O2O = 1 };

/// The match's clock and the two sides' kills. In the long kind either side passing the kill limit ends the match;
/// the clock running out only stops it.
class PVPScoreBoard : public UIUpdateBase {
public:
    PVPType curPvpType = PVPType::P2P;
    Ref<Label> timeTxt, playerKillNumTxt, enemyKillNumTxt;
    Ref<Slider> timeBar;
    float maxGameTime = 30;  ///< Seconds.
    float gameTime = 0;      ///< Seconds left.
    bool isGaming = false;
    int playerKill = 0, enemyKill = 0;
    int _updateTime = 0;  ///< Whole seconds left, as last written.

    /// The match length of a kind, in seconds.
    static float GameTimeOf(PVPType type);

    void SetType(PVPType _type);
    void Init();
    void SetKill(int player, int enemy);
    void AddKill(bool player, bool enemy);
    void CheckEnd();
    void SetEnd();

    void OnUpdate() override;
};

}  // namespace mortwake
