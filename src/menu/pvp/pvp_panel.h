#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Button;
class Label;
class PVPInfo;
class PVPRankChild;
class SceneObject;
class UIText;

/// The chapter map's view of the scored mode: its information panel, the PVP coins, the ranking (which nothing
/// fills without a server) and the door to the PVP store.
class PVPPanel : public Component {
public:
    Ref<PVPInfo> pvpInfo;
    Ref<Label> pvpPoint;
    Ref<UIText> pvpStoreTxt;
    Ref<PVPRankChild> rankPre;
    std::vector<Ref<PVPRankChild>> rankList;
    Ref<SceneObject> rankListTran;
    Ref<UIText> rankingTxt, rankNameTxt, rankPowerTxt, rankScoreTxt, rankTitleTxt;
    Ref<Button> storeBtn;
    Ref<UIText> storeTxt;

    void Show();
    void Refresh();
    void StoreClick();
    void Close();

protected:
    void OnWake() override;
};

}  // namespace mortwake
