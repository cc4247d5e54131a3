#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/util/uvisual_panel.h"
#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

/// What the manager knows of a panel from its template.
struct UPanelInfo {
    Ref<SceneObject> trans;  ///< The template, kept hidden.
    UPanelType type = UPanelType::Normal;
    bool canReturn = true;
    bool destoryOnLoad = false;
    Action<> retFunc;  ///< A special back handler.
};

/// The utility library's panel manager: panels from "UIPrefabs/" under a normal and a pop-up root, a back stack
/// of panel names, special back handlers, draw-order layering, and the tip event the publisher hands texts to.
class UPanelManager : public Component {
public:
    static constexpr const char* PREFAB_PATH = "UIPrefabs/";
    static constexpr int kPopupBaseLayer = 10000;

    bool UseDefaultBackKey = true;
    bool useOnCloseEvent = false;  ///< Back only sends "OnClose" to the top panel.
    bool AutoCanvasOrder = true;

    /// The manager placed in the current scene, or nothing.
    static UPanelManager* Instance();

    void Init();
    void OpenPanel(std::string_view toPanelName, std::string_view fromPanelName = {}, bool open = true);
    void HidePanel(std::string_view panelName, bool isDestoryOnHide = false);
    void PanelReturn();
    /// Hides and drops entries from the top of the back stack down to `panelName`; the bottom one stays.
    void CleanUIPanel(std::string_view panelName);
    void SetPanelSpecialFunction(std::string_view panelName, Action<> specialFunction);
    int GetPanelRootsLayer(UPanelType type);
    void SetPanelRootsLayer(UPanelType type, int layer);
    std::string GetCurrentOpenPanel(UPanelType type);
    bool HasPanelShown() const { return !mShownPanelStack_.empty(); }
    std::string TopPanelName() const { return mShownPanelStack_.empty() ? std::string() : mShownPanelStack_.back(); }
    UVisualPanel* GetTopShownPanel();
    void DestroyAllPanel();
    void DestroyAndRecycleAllPanel();
    void DoRealDestroyAllPanel();
    void ShowTips(std::string_view tip);
    /// Adds (or with `add` false removes) a receiver of tip texts.
    void ShowTipEvent(Action<std::string> handler, bool add = true);
    void ShowAlertTip(std::string_view) {}

    const std::vector<std::string>& ShownStack() const { return mShownPanelStack_; }
    SceneObject* PanelObject(std::string_view name);

protected:
    void OnFrame() override;

private:
    const UPanelInfo* LoadPanel(std::string_view name);
    void DropFromStack(std::string_view name);
    URootsLayer* RootLayer(UPanelType type);
    void DestroyMarked(bool forgetInfo);

    std::map<std::string, UPanelInfo, std::less<>> panelInfoMap_;
    std::map<std::string, Ref<SceneObject>, std::less<>> panelTransformMap_;
    Ref<SceneObject> normalParent_, popupParent_;
    std::vector<std::string> mShownPanelStack_;
    std::vector<Action<std::string>> showTipEvent_;
    bool isAlreadyInit_ = false;
    static inline Ref<UPanelManager> instance_;
};

}  // namespace mortwake
