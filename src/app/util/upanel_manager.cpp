/*
 * Opens, hides and destroys panels by name. LoadPanel makes a hidden template and caches its
 * settings in panelInfoMap_; OpenPanel copies that template under the root of its type, records
 * the copy in panelTransformMap_ and puts the name on top of mShownPanelStack_. PanelReturn takes
 * the top name and either runs its special handler or hides it. Panels read and write their root's
 * draw order here as they are enabled and disabled, and Init must have found the roots first, so
 * OpenPanel and RootLayer call it themselves.
 */
#include "app/util/upanel_manager.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/scene/message.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/placement.h"

namespace mortwake {

DESCRIBE(UPanelManager, Component, FIELDS(UseDefaultBackKey, useOnCloseEvent, AutoCanvasOrder),
         METHODS(PanelReturn, CleanUIPanel));

namespace {

constexpr const char* kNormalRoot = "_NormalRoot";
constexpr const char* kPopupRoot = "_PopupRoot";

// A root that already carries a layer component keeps its number; start counts only for a new one.
// Pop-ups starting from 10000 get their first panel at 10001.
URootsLayer& EnsureLayer(SceneObject& root, int start) {
    if (auto* layer = root.GetComponent<URootsLayer>()) return *layer;
    auto& layer = root.AddComponent<URootsLayer>();
    layer.rootsLayer = start;
    return layer;
}

}  // namespace

UPanelManager* UPanelManager::Instance() {
    // The scene is searched only while the cached reference is empty, inactive objects included.
    if (!instance_) instance_ = Ref<UPanelManager>(World::Current().FindComponent<UPanelManager>(true));
    return instance_.TryGet();
}

void UPanelManager::Init() {
    if (isAlreadyInit_) return;
    // Set before any work, so that a call coming back through RootLayer while panels are being
    // made returns at once.
    isAlreadyInit_ = true;
    normalParent_ = Ref<SceneObject>(GetWorld().Find(kNormalRoot));
    popupParent_ = Ref<SceneObject>(GetWorld().Find(kPopupRoot));
    if (SceneObject* root = normalParent_.TryGet()) EnsureLayer(*root, 0);
    if (SceneObject* root = popupParent_.TryGet()) EnsureLayer(*root, kPopupBaseLayer);
    for (const Ref<SceneObject>* parent : {&normalParent_, &popupParent_}) {
        SceneObject* root = parent->TryGet();
        if (!root) continue;
        // Takes over panels already placed under the roots, so that OpenPanel reuses them instead
        // of copying. Those active now go on the back stack in child order, normal ones before
        // pop-ups.
        for (const auto& child : root->Children()) {
            LoadPanel(child->Name());
            panelTransformMap_[child->Name()] = Ref<SceneObject>(child.get());
            if (child->ActiveSelf()) mShownPanelStack_.push_back(child->Name());
        }
    }
}

void UPanelManager::OnFrame() {
    if (UseDefaultBackKey && Input::KeyDown(Key::Escape)) PanelReturn();
}

// Returns the cached settings, or instantiates the template under the manager's own object and
// reads them from its UVisualPanel. A name such as "Shop" is looked up as "UIPrefabs/Shop". A
// failure is not cached, so each later call tries and logs again; a template without a panel
// script is logged but kept with the default settings. The returned pointer holds until the entry
// is erased, as map nodes do not move.
const UPanelInfo* UPanelManager::LoadPanel(std::string_view name) {
    if (auto found = panelInfoMap_.find(name); found != panelInfoMap_.end()) return &found->second;
    const std::string path = std::string(PREFAB_PATH).append(name);
    SceneObject* model = Resources::Locate(path, {".json"}) ? Template::Instantiate(path, &Owner()) : nullptr;
    if (!model) {
        log::Error("找不到预制体{},请检查路径或名称", path);
        return nullptr;
    }
    model->SetActive(false);
    UPanelInfo info;
    info.trans = Ref<SceneObject>(model);
    if (auto* panel = model->GetComponent<UVisualPanel>()) {
        info.type = panel->panelType;
        info.canReturn = panel->canReturn;
        info.destoryOnLoad = panel->destoryOnLoad;
    } else {
        log::Error("{}上没有面板脚本！", name);
    }
    return &panelInfoMap_.emplace(std::string(name), std::move(info)).first->second;
}

SceneObject* UPanelManager::PanelObject(std::string_view name) {
    auto found = panelTransformMap_.find(name);
    return found == panelTransformMap_.end() ? nullptr : found->second.TryGet();
}

void UPanelManager::DropFromStack(std::string_view name) {
    std::erase_if(mShownPanelStack_, [name](const std::string& entry) { return entry == name; });
}

void UPanelManager::OpenPanel(std::string_view toPanelName, std::string_view, bool open) {
    Init();
    const UPanelInfo* info = LoadPanel(toPanelName);
    if (!info) return;
    SceneObject* panel = PanelObject(toPanelName);
    // Also reached when the recorded object is gone; the new copy then overwrites the old entry.
    if (!panel) {
        SceneObject* model = info->trans.TryGet();
        SceneObject* parent = (info->type == UPanelType::Popup ? popupParent_ : normalParent_).TryGet();
        panel = model ? Template::Copy(*model, parent ? parent : &Owner()) : nullptr;
        if (!panel) return;
        // The copy takes the name it is filed under, because a panel hides itself by its object's
        // name.
        panel->SetName(std::string(toPanelName));
        panel->SetLocalPosition(Vec3(0));
        panel->SetLocalScale(Vec3(1));
        if (auto* placement = panel->GetComponent<Placement>()) placement->Stretch();
        panelTransformMap_[std::string(toPanelName)] = Ref<SceneObject>(panel);
    }
    // With open false the panel is only prepared: it is filed, but neither activated nor put on
    // the stack.
    if (!open) return;
    // A name stands on the stack once: opening A over A, B leaves B, A. The stack is settled
    // before activation, so code run by enabling already finds this panel on top.
    DropFromStack(toPanelName);
    mShownPanelStack_.emplace_back(toPanelName);
    panel->SetActive(true);
    SendMessage(*panel, "UpdateLayerOnEnable");
}

void UPanelManager::HidePanel(std::string_view panelName, bool isDestoryOnHide) {
    SceneObject* panel = PanelObject(panelName);
    if (!panel) return;
    // Deactivated before any destruction, so that the panel's disabling code can still give back
    // its draw order.
    panel->SetActive(false);
    if (isDestoryOnHide) {
        GetWorld().Destroy(*panel);
        panelTransformMap_.erase(panelTransformMap_.find(panelName));
        DropFromStack(panelName);
    }
    const UPanelInfo* info = LoadPanel(panelName);
    // A hidden normal panel with canReturn keeps its place, so back can reopen it: if A hides
    // itself to open B, the stack is A, B, and back on B shows A again. Others leave the stack.
    if (!info || !info->canReturn || info->type != UPanelType::Normal) DropFromStack(panelName);
}

void UPanelManager::PanelReturn() {
    if (useOnCloseEvent) {
        if (SceneObject* top = PanelObject(TopPanelName())) SendMessage(*top, "OnClose");
        return;
    }
    if (mShownPanelStack_.empty()) return;
    // A copy is needed, since the calls below remove this very entry from the stack.
    const std::string top = mShownPanelStack_.back();
    const UPanelInfo* info = LoadPanel(top);
    if (!info) return;
    // The special handler replaces the default completely: the panel stays shown and stacked
    // unless the handler changes that.
    if (info->retFunc) {
        info->retFunc();
        return;
    }
    // Only a closed normal panel brings back the one below it; closing a pop-up just uncovers what
    // is there.
    const bool wasNormal = info->type == UPanelType::Normal;
    HidePanel(top, false);
    DropFromStack(top);
    if (!mShownPanelStack_.empty() && wasNormal) OpenPanel(mShownPanelStack_.back(), {}, true);
}

// With A, B, C, D on the stack, cleaning to B hides D and C. A name that is not on the stack
// empties it down to the bottom entry. The objects are only deactivated and stay filed for reuse.
void UPanelManager::CleanUIPanel(std::string_view panelName) {
    while (mShownPanelStack_.size() > 1 && mShownPanelStack_.back() != panelName) {
        std::string top = mShownPanelStack_.back();
        mShownPanelStack_.pop_back();
        if (SceneObject* panel = PanelObject(top)) panel->SetActive(false);
    }
}

void UPanelManager::SetPanelSpecialFunction(std::string_view panelName, Action<> specialFunction) {
    // Makes sure there is an entry to hold the handler, even for a panel not opened yet. The
    // handler lives with the cached settings, so it outlasts hiding or destroying the panel's
    // copy.
    LoadPanel(panelName);
    if (auto found = panelInfoMap_.find(panelName); found != panelInfoMap_.end())
        found->second.retFunc = std::move(specialFunction);
}

// Null when the root was not found; reading its layer then gives 0 and setting it does nothing.
URootsLayer* UPanelManager::RootLayer(UPanelType type) {
    Init();
    SceneObject* root = (type == UPanelType::Popup ? popupParent_ : normalParent_).TryGet();
    return root ? root->GetComponent<URootsLayer>() : nullptr;
}

int UPanelManager::GetPanelRootsLayer(UPanelType type) {
    URootsLayer* layer = RootLayer(type);
    return layer ? layer->rootsLayer : 0;
}

void UPanelManager::SetPanelRootsLayer(UPanelType type, int layer) {
    if (URootsLayer* root = RootLayer(type)) root->rootsLayer = layer;
}

std::string UPanelManager::GetCurrentOpenPanel(UPanelType type) {
    // Goes through the map in name order, so with several active panels of the type the first by
    // name wins, not the topmost.
    for (const auto& [name, object] : panelTransformMap_) {
        SceneObject* panel = object.TryGet();
        auto* visual = panel ? panel->GetComponent<UVisualPanel>() : nullptr;
        if (visual && panel->ActiveInHierarchy() && visual->panelType == type) return name;
    }
    return {};
}

// Goes by the stack, not by activity, so the result may be a hidden panel that kept its place.
UVisualPanel* UPanelManager::GetTopShownPanel() {
    SceneObject* top = PanelObject(TopPanelName());
    return top ? top->GetComponent<UVisualPanel>() : nullptr;
}

void UPanelManager::DestroyMarked(bool forgetInfo) {
    for (auto entry = panelTransformMap_.begin(); entry != panelTransformMap_.end();) {
        SceneObject* panel = entry->second.TryGet();
        auto* visual = panel ? panel->GetComponent<UVisualPanel>() : nullptr;
        if (!visual || !visual->destoryOnLoad) {
            ++entry;
            continue;
        }
        // The settings go first, since entry->first is gone once the map entry is erased.
        // Forgetting them also drops the special handler, and the next LoadPanel reads the
        // template anew.
        if (forgetInfo) panelInfoMap_.erase(entry->first);
        GetWorld().Destroy(*panel);
        entry = panelTransformMap_.erase(entry);
    }
}

// Hides all filed panels, but destroys only those marked destoryOnLoad; the rest stay filed for
// reuse.
void UPanelManager::DestroyAllPanel() {
    for (const auto& [name, object] : panelTransformMap_) {
        if (SceneObject* panel = object.TryGet()) panel->SetActive(false);
    }
    DestroyMarked(false);
}

void UPanelManager::DestroyAndRecycleAllPanel() {
    DestroyMarked(true);
}

void UPanelManager::DoRealDestroyAllPanel() {
    DestroyMarked(false);
}

void UPanelManager::ShowTips(std::string_view tip) {
    // Receivers are called in the order they were added, each with a string of its own.
    for (size_t i = 0; i < showTipEvent_.size(); ++i) showTipEvent_[i](std::string(tip));
}

void UPanelManager::ShowTipEvent(Action<std::string> handler, bool add) {
    if (add) {
        showTipEvent_.push_back(std::move(handler));
        return;
    }
    // Removes only the first equal handler, so one added twice must be removed twice; an unknown
    // one is ignored.
    auto found = std::find(showTipEvent_.begin(), showTipEvent_.end(), handler);
    if (found != showTipEvent_.end()) showTipEvent_.erase(found);
}

}  // namespace mortwake
