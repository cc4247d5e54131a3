/*
 * Runs what a panel does on waking, showing and hiding. Enabling calls the subclass hook, updates
 * the language items if the code changed, then lifts the panel's canvases and renderers above the
 * number its root holds in UPanelManager; disabling calls the hook and takes the lift off again.
 * Unlayer relies on the deltaLayer_, lastPanelLayer_ and maxLayer_ that the last Layer stored.
 * Showing and hiding go through the manager under the object's name.
 */
#include "app/util/upanel_base.h"

#include <algorithm>

#include "app/util/ulanguage_item.h"
#include "app/util/ulanguage_manager.h"
#include "app/util/upanel_manager.h"
#include "app/util/uparticle_real_time.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"

namespace mortwake {

DESCRIBE_ENUM(UPanelType, Normal, Popup);
DESCRIBE(UVisualPanel, Component, FIELDS(panelName, panelType, canReturn, needPraticleIgnoreTimeScale, destoryOnLoad));
DESCRIBE(URootsLayer, Component, FIELDS(rootsLayer));
DESCRIBE(UResetPanelChilrenLayer, Component, FIELDS(thisLayer));
DESCRIBE(UPanelCore, UVisualPanel);

void UVisualPanel::SetSpecialBackFunction(Action<> function) {
    if (UPanelManager* manager = UPanelManager::Instance())
        manager->SetPanelSpecialFunction(Owner().Name(), std::move(function));
}

void UPanelCore::OnWake() {
    // Replaces any panelName set earlier with the object's name, the one this class passes to the
    // manager.
    panelName = Owner().Name();
    if (needPraticleIgnoreTimeScale && !Owner().GetComponent<UParticleRealTime>()) {
        Owner().AddComponent<UParticleRealTime>();
    }
    _Awake();
}

void UPanelCore::OnEnable() {
    _OnEnable();
    RefreshLanguage();
    Layer();
}

void UPanelCore::OnDisable() {
    _OnDisable();
    Unlayer();
}

void UPanelCore::ShowPanel(std::string_view name) {
    if (UPanelManager* manager = UPanelManager::Instance()) manager->OpenPanel(name, Owner().Name(), true);
}

void UPanelCore::HidePanelSelf(bool destroyOnHide) {
    if (UPanelManager* manager = UPanelManager::Instance()) manager->HidePanel(Owner().Name(), destroyOnHide);
}

void UPanelCore::RefreshLanguage() {
    const std::string& code = ULanguageManager::GetLang();
    // The first call only remembers the code; later calls update the items just when the code
    // differs.
    if (curLanguageCode_.empty()) {
        curLanguageCode_ = code;
        return;
    }
    if (code == curLanguageCode_) return;
    curLanguageCode_ = code;
    for (ULanguageItem* item : Owner().GetComponentsInChildren<ULanguageItem>(true)) item->UpdateText();
}

void UPanelCore::Layer() {
    UPanelManager* manager = UPanelManager::Instance();
    if (!manager || !manager->AutoCanvasOrder) return;
    lastPanelLayer_ = manager->GetPanelRootsLayer(panelType) + 1;
    for (UResetPanelChilrenLayer* fixed : Owner().GetComponentsInChildren<UResetPanelChilrenLayer>(true)) {
        SceneObject& child = fixed->Owner();
        if (auto* canvas = child.GetComponent<Canvas>()) {
            canvas->overrideSorting = true;
            canvas->sortOrder = fixed->thisLayer;
        } else if (auto* renderer = child.GetComponent<Renderer>()) {
            renderer->sortingOrder = fixed->thisLayer;
        } else {
            auto& made = child.AddComponent<Canvas>();
            made.overrideSorting = true;
            made.sortOrder = fixed->thisLayer;
        }
        // With the marker gone, a later Layer keeps whatever order the child has by then.
        GetWorld().DestroyImmediate(*fixed);
    }
    // The panel gets its canvas before the lists are gathered, so that canvas is shifted too.
    if (!GetComponent<Canvas>()) Owner().AddComponent<Canvas>();
    auto canvases = Owner().GetComponentsInChildren<Canvas>(true);
    auto renderers = Owner().GetComponentsInChildren<Renderer>(true);
    int base = 0;
    if (auto* own = GetComponent<Canvas>()) base = own->sortOrder;
    for (Canvas* canvas : canvases) base = std::min(base, canvas->sortOrder);
    for (Renderer* renderer : renderers) base = std::min(base, renderer->sortingOrder);
    // Brings the lowest order up to lastPanelLayer_. With the root at 5 and orders 0 and 3, the
    // shift is 6, the orders become 6 and 9, and the root moves to 9. A panel that already starts
    // higher gets a shift of 0.
    deltaLayer_ = std::max(0, lastPanelLayer_ - base);
    maxLayer_ = lastPanelLayer_;
    for (Canvas* canvas : canvases) {
        canvas->overrideSorting = true;
        canvas->sortOrder += deltaLayer_;
        maxLayer_ = std::max(maxLayer_, canvas->sortOrder);
    }
    for (Renderer* renderer : renderers) {
        renderer->sortingOrder += deltaLayer_;
        maxLayer_ = std::max(maxLayer_, renderer->sortingOrder);
    }
    manager->SetPanelRootsLayer(panelType, maxLayer_);
}

void UPanelCore::Unlayer() {
    UPanelManager* manager = UPanelManager::Instance();
    if (!manager || !manager->AutoCanvasOrder) return;
    for (Canvas* canvas : Owner().GetComponentsInChildren<Canvas>(true)) canvas->sortOrder -= deltaLayer_;
    for (Renderer* renderer : Owner().GetComponentsInChildren<Renderer>(true)) renderer->sortingOrder -= deltaLayer_;
    // The root's number goes back, say from 9 to 5, only while it is still the one this panel set.
    // If a panel shown later has raised it, it stays, so the next panel still opens above that
    // one.
    if (manager->GetPanelRootsLayer(panelType) == maxLayer_)
        manager->SetPanelRootsLayer(panelType, lastPanelLayer_ - 1);
}

}  // namespace mortwake
